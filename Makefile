# ¿Qué pinta? — build, serve, test and measure.
#   make play   build the site and serve it (HOST=0.0.0.0 for phones on the network)
#   make web    build the static site into build/web/
#   make test   build everything and run every test (test-webkit: the games in WebKit)
#   make bench  run the benchmarks
#   make dist   the site ready to publish, with its headers, into build/dist/
# Each target installs what is missing on a fresh Debian machine.

HOST ?= 127.0.0.1
PORT ?= 8080
NATIVE ?= build/native
BENCHDIR := build/bench
WEB ?= build/web
DIST ?= build/dist
export NODE_PATH := /usr/share/nodejs

APT_PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev \
	emscripten chromium fonts-noto-color-emoji python3 webkit2gtk-driver xvfb xauth
# Publishing: brotli for the precompressed files, nginx to serve them in a test.
DIST_PACKAGES := brotli nginx libnginx-mod-http-brotli-static
WEB_SOURCES := $(wildcard web/*.html web/*.js web/*.css web/*.webmanifest web/games/*.js web/games/*.css web/icons/*)
CORE_SOURCES := $(shell find src -name '*.cpp' -o -name '*.h' -o -name '*.inc' | grep -v '^src/headless')
# Size: -Oz alone makes emscripten pass -fno-inline-functions, so LLVM calls
# even a vector's size(); INLINING_LIMIT=0 lets it inline, and a threshold
# below zero (compile and link time) keeps that to the calls whose inlining
# shrinks the code. -fmerge-all-constants makes a function's const tables
# static data instead of stores at every call (they are never written).
# The page loads the wasm with web/app.js, not with emscripten's JavaScript
# (made, then thrown away): DECLARE_ASM_MODULE_EXPORTS=0 keeps the names of
# the wasm's imports and exports whole, and the page's own imports
# (src/web/main.cpp) are left for app.js to give, so emscripten is not told
# of them; the site's rule checks that app.js gives every import. One more
# -Oz pass over emscripten's output takes another half a kilobyte off.
EMFLAGS := -std=c++20 -Oz -sINLINING_LIMIT=0 -mllvm -inline-threshold=-10 -Wl,-mllvm,-inline-threshold=-10 \
	-fmerge-all-constants -flto -Isrc -Wall -Wextra -Werror -fno-exceptions -fno-rtti \
	-sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sMALLOC=emmalloc -sSUPPORT_LONGJMP=0 -sSUPPORT_ERRNO=0 \
	-sBINARYEN_EXTRA_PASSES=--converge -sDECLARE_ASM_MODULE_EXPORTS=0 -sWARN_ON_UNDEFINED_SYMBOLS=0 \
	-sEXPORTED_FUNCTIONS=_malloc,_free,_qp_start,_qp_frame,_qp_click,_qp_type,_qp_close_ad,_qp_key,_qp_touch,_qp_accel,_qp_motion,_qp_camera,_qp_blur,_qp_warm,_qp_reduced_motion,_qp_link

.PHONY: deps deps-dist dist play web native test test-native test-web test-webkit test-content bench soak fuzz clean
FUZZ_SECONDS ?= 600
SOAK_FRAMES ?= 1000000

deps:
	@missing=$$(for p in $(APT_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then echo "installing:" $$missing; \
	  (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing) >/dev/null; fi
	@command -v npm >/dev/null || (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq nodejs npm >/dev/null)
	@(for m in playwright-core selenium-webdriver axe-core terser csso; do [ -d node_modules/$$m ] || exit 1; done) \
	  || npm install --no-audit --no-fund --silent

# Installing nginx must not start the machine's own nginx: services stay
# down during the install unless a policy says otherwise already.
deps-dist: deps
	@missing=$$(for p in $(DIST_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then echo "installing:" $$missing; \
	  made=; if [ ! -e /usr/sbin/policy-rc.d ]; then printf '#!/bin/sh\nexit 101\n' >/usr/sbin/policy-rc.d; chmod +x /usr/sbin/policy-rc.d; made=1; fi; \
	  (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing) >/dev/null; rc=$$?; \
	  [ -z "$$made" ] || rm -f /usr/sbin/policy-rc.d; exit $$rc; fi

web: deps $(WEB)/quepinta.wasm $(WEB)/.copied

$(WEB)/quepinta.wasm: $(CORE_SOURCES) | deps
	@mkdir -p $(WEB)
	em++ $(EMFLAGS) $(filter-out src/headless/%,$(shell find src -name '*.cpp')) -o $(WEB)/quepinta.js
	rm $(WEB)/quepinta.js
	wasm-opt -Oz $@ -o $@

# The style sheets are written one per game and served as one, in this order
# (the cascade's): a single file compresses a fifth smaller than six.
SHEETS := web/style.css web/games/papa.css web/games/concentrados.css web/games/ruleta.css web/games/quesoy.css web/pwa.css

$(WEB)/.copied: $(WEB_SOURCES) $(WEB)/quepinta.wasm tools/stamp-site.py tools/minify.mjs
	@mkdir -p $(WEB)
	find $(WEB) -mindepth 1 ! -name 'quepinta.wasm' -delete
	cp -r web/. $(WEB)/
	rm $(patsubst web/%,$(WEB)/%,$(SHEETS))
	cat $(SHEETS) >$(WEB)/style.css
	node tools/minify.mjs $(patsubst web/%,$(WEB)/%,$(filter-out $(wordlist 2,99,$(SHEETS)),$(filter %.js %.css %.html %.webmanifest %.svg,$(WEB_SOURCES))))
	python3 tools/stamp-site.py $(WEB)
	@node -e "const fs = require('fs'), js = fs.readFileSync('web/app.js', 'utf8'); \
	  for (const i of WebAssembly.Module.imports(new WebAssembly.Module(fs.readFileSync('$(WEB)/quepinta.wasm')))) \
	    if (i.kind === 'function' && !(i.module === 'env' && js.includes(' ' + i.name + '('))) \
	      { console.error('web/app.js does not give the game its import ' + i.module + '.' + i.name); process.exit(1); }"
	@touch $@

dist: web deps-dist
	python3 tools/dist.py $(WEB) $(DIST)

native: deps
	cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQP_SANITIZE=ON >/dev/null
	cmake --build $(NATIVE)

test-native: native
	cd $(NATIVE) && ctest --output-on-failure

# The lists' own checks run with the native tests; a reviewer's checker
# beside the project, when there is one, runs as well.
test-content:
	@if [ -x ../shared/tools/check-content ]; then python3 ../shared/tools/check-content .; \
	else echo "content: no outside checker here; the native content tests cover the lists"; fi

test-web: web dist
	QP_WEB=$(WEB) QP_DIST=$(DIST) node tests/web/run.mjs $(ONLY)

# The main path of every game in WebKit (Safari's engine): WebKitGTK's MiniBrowser
# through WebKitWebDriver, on a virtual X display, bounded in time.
test-webkit: web
	timeout -k 10 900 xvfb-run -a -s '-screen 0 1280x1024x24' env QP_WEB=$(WEB) node tests/web/webkit/run.mjs $(ONLY)

test: test-native test-content test-web test-webkit

play: web
	python3 tools/serve.py $(WEB) $(HOST) $(PORT)

bench: web
	cmake -S . -B $(BENCHDIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQP_SANITIZE=OFF -DQP_BENCH=ON >/dev/null
	cmake --build $(BENCHDIR)
	@[ -x build/lighthouse/node_modules/.bin/lighthouse ] || npm i -E --prefix build/lighthouse --no-audit --no-fund --silent lighthouse@12.2.3
	python3 tools/bench.py

# Each fuzzer for FUZZ_SECONDS (libFuzzer, clang), starting from the seed
# corpus, with its dictionary.
FUZZERS := settings custom text share
fuzz: deps
	CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQP_FUZZ=ON >/dev/null
	cmake --build build/fuzz --target $(FUZZERS:%=%_fuzz)
	for t in $(FUZZERS); do mkdir -p build/fuzz/corpus-$$t && cp fuzz/corpus/$$t/* build/fuzz/corpus-$$t/ && \
	  build/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -dict=fuzz/$$t.dict \
	    build/fuzz/corpus-$$t || exit 1; done

# The long soak: SOAK_FRAMES frames of random play under ASan and UBSan.
soak: native
	QP_SOAK_FRAMES=$(SOAK_FRAMES) $(NATIVE)/unit_tests --gtest_filter='Soak.*'

clean:
	rm -rf build
