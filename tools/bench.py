#!/usr/bin/env python3
"""`make bench`: one table of the site's size, first paint, wasm memory, the
core's native cost per frame on each screen, and what the screen shows while
each game is played with the CPU slowed 6x and 4x, beside a blank page. Run from the repository root after the site
and the benchmarks are built."""
import gzip
import json
import os
import random
import subprocess
import sys
import time
from collections import defaultdict
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SITE = ROOT / "build" / "web"
BENCH = ROOT / "build" / "bench" / "core_bench"
SECONDS = os.environ.get("QP_BENCH_SECONDS", "30")

KINDS = {".wasm": "wasm", ".js": "js", ".css": "css", ".html": "html", ".svg": "images", ".png": "images",
         ".webmanifest": "manifest"}


def site_sizes():
    sizes = defaultdict(lambda: [0, 0])
    for p in SITE.rglob("*"):
        if not p.is_file() or p.name.startswith("."):
            continue
        data = p.read_bytes()
        kind = KINDS.get(p.suffix, "other")
        sizes[kind][0] += len(data)
        sizes[kind][1] += len(gzip.compress(data, 9))
    return dict(sizes)


def native():
    out = subprocess.run([str(BENCH), "--benchmark_format=json", "--benchmark_min_time=0.2"],
                         capture_output=True, text=True, check=True).stdout
    return {b["name"]: (b["real_time"], b["time_unit"]) for b in json.loads(out)["benchmarks"]}


@contextmanager
def served():
    """The built site on a local port for as long as the block runs; yields its address."""
    port = random.randint(8300, 9500)
    server = subprocess.Popen([sys.executable, str(ROOT / "tools" / "serve.py"), str(SITE), "127.0.0.1", str(port)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.7)
    try:
        yield f"http://127.0.0.1:{port}/"
    finally:
        server.terminate()


def node_bench(script, *args):
    """Runs tools/<script> against the served site; its last line of output is JSON."""
    with served() as base:
        out = subprocess.run(["node", str(ROOT / "tools" / script), base, *args],
                             capture_output=True, text=True, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def browser():
    return node_bench("bench.mjs", SECONDS)


LIGHTHOUSE = ROOT / "build" / "lighthouse" / "node_modules" / ".bin" / "lighthouse"
CHROME_FLAGS = "--headless=new --disable-gpu --no-first-run --disable-background-networking --disable-component-update --disable-sync"


def lighthouse(runs=3):
    """Lighthouse's mobile preset (4x CPU, simulated slow 4G) on the served
    site: the median of each figure over `runs` runs."""
    flags = CHROME_FLAGS + (" --no-sandbox" if os.geteuid() == 0 else "")
    env = dict(os.environ, CHROME_PATH=os.environ.get("CHROMIUM", "/usr/bin/chromium"))
    figures = defaultdict(list)
    with served() as base:
        for i in range(runs):
            out = ROOT / "build" / "lighthouse" / f"run{i}.json"
            subprocess.run([str(LIGHTHOUSE), base, "--quiet", "--only-categories=performance",
                            f"--chrome-flags={flags}", "--output=json", f"--output-path={out}"],
                           env=env, check=True, capture_output=True)
            report = json.loads(out.read_text())
            m = report["audits"]["metrics"]["details"]["items"][0]
            figures["performance"].append(report["categories"]["performance"]["score"] * 100)
            for key in ("firstContentfulPaint", "largestContentfulPaint", "totalBlockingTime", "cumulativeLayoutShift"):
                figures[key].append(m[key])
            figures["errored"].append(sorted(k for k, a in report["audits"].items() if a.get("scoreDisplayMode") == "error"))
    med = lambda xs: sorted(xs)[len(xs) // 2]
    return {k: (med(v) if k != "errored" else v[0]) for k, v in figures.items()}


def screens_opening():
    return node_bench("bench-open.mjs", "5")


def clips_and_first_tap():
    return node_bench("bench-clip.mjs", "5", "4")


def main():
    sizes = site_sizes()
    lh = lighthouse()
    opening = screens_opening()
    clips = clips_and_first_tap()
    nat = native()
    web = browser()
    rows = [("what", "measured", "budget")]
    total_raw = sum(v[0] for v in sizes.values())
    total_gz = sum(v[1] for v in sizes.values())
    for kind in sorted(sizes):
        raw, gz = sizes[kind]
        rows.append((f"site: {kind}", f"{gz / 1024:.1f} KB gzip ({raw / 1024:.1f} KB)", ""))
    rows.append(("site: whole, as served", f"{total_gz / 1024:.1f} KB gzip ({total_raw / 1024:.1f} KB)", "140 KB gzip"))
    rows.append(("first painted splash (median of 10)", f"{web['firstPaintMs']:.0f} ms", "300 ms"))
    rows.append(("Lighthouse mobile (median of 3): FCP, LCP", f"{lh['firstContentfulPaint'] / 1000:.2f} s, "
                 f"{lh['largestContentfulPaint'] / 1000:.2f} s", "0.9 s, 1.0 s"))
    rows.append(("Lighthouse mobile (median of 3): TBT, CLS, score", f"{lh['totalBlockingTime']:.0f} ms, "
                 f"{lh['cumulativeLayoutShift']:.3f}, {lh['performance']:.0f}", "50 ms, 0, 98"))
    rows.append(("wasm memory", f"{web['wasmBytes'] / 1048576:.1f} MB", ""))
    for name, (t, unit) in nat.items():
        rows.append((f"core, native: {name}", f"{t:.2f} {unit}", "20 us" if "Frame" in name else ""))
    for name, g in web["games"].items():
        game, rate = name.rsplit(", ", 1)
        runs = f"median of {g['runs']}: " + "/".join(map(str, g["missedRuns"])) if g["runs"] > 1 else "1 run"
        rows.append((f"browser {rate} slower: {game}",
                     f"{g['missed']} slots missed of {g['frames']} frames ({runs}); game: {g['gameLong']} late frames "
                     f"({g['gameLongAtScreenChange']} at screen changes), {g['held']} taps held; work median "
                     f"{g['medianWorkMs']} ms, p99 {g['p99WorkMs']} ms; {g['sounds']} sounds; load {g['loadAverage']}",
                     "" if game == "blank page" else "the blank page's slots missed"))
    for screen, o in opening.items():
        rate = "6x" if screen.endswith(", 6x") else "4x"
        rows.append((f"opening, {rate} slower: {screen.removesuffix(', 6x')}", f"longest task {o['longestTaskMs']} ms, "
                     f"longest frame gap {o['longestGapMs']} ms (median of 5)", "50 ms, 33 ms" if rate == "4x" else "50 ms"))
    for name, key in (("first blast of a visit", "firstBlast"), ("later blasts", "laterBlasts")):
        c = clips[key]
        rows.append((f"La papa clip, 4x slower: {name} (median of {c['blasts']})",
                     f"{c['droppedMedian']} dropped (at most {c['droppedMax']}) of {c['framesMedian']} frames, longest gap "
                     f"{c['longestGapMsMedian']} ms; {c['longTasksMedian']} long tasks, longest {c['longestTaskMsMedian']} ms",
                     "0 dropped, 50 ms"))
    for name, t in clips["firstTap"].items():
        rows.append((f"first tap, 4x slower, new browser: {name}", f"longest task {t['longestTaskMs']} ms, its handlers "
                     f"{t['handlersMs']} ms (median of {len(t['tasks'])})", "50 ms"))
    held = clips["held"][-1]
    rows.append(("La papa's drawings held: menu, La papa, menu 5 s after",
                 " / ".join(f"{held[k]['nodes']} nodes, {held[k]['documents']} documents" for k in ("menuBefore", "inPapa", "menuAfter")),
                 "back to the menu's"))
    mb = lambda b: f"{b / 1048576:.1f} MB"
    for name, m in web.get("memory", {}).items():
        rows.append((f"browser: Que soy 60 s round, {name}",
                     f"page renderer peak {mb(m['rendererPeakBytes'])} (from {mb(m['rendererBeforeBytes'])}), "
                     f"browser process +{mb(m['browserGrowthBytes'])}, JS heap peak {mb(m['heapPeakBytes'])}"
                     + (f", video {mb(m['videoBytes'])}" if m['videoBytes'] else ""), ""))
    rows.append(("load average while measured", " ".join(f"{x:.2f}" for x in os.getloadavg()), ""))
    width = [max(len(r[i]) for r in rows) for i in range(3)]
    for i, r in enumerate(rows):
        print("| " + " | ".join(c.ljust(width[k]) for k, c in enumerate(r)) + " |")
        if i == 0:
            print("|" + "|".join("-" * (w + 2) for w in width) + "|")


if __name__ == "__main__":
    main()
