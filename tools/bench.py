#!/usr/bin/env python3
"""`make bench`: one table of the site's size, first paint, wasm memory, the
core's native cost per frame on each screen, and the browser frames of each
game under 4x CPU throttling. Run from the repository root after the site
and the benchmarks are built."""
import gzip
import json
import os
import random
import subprocess
import sys
import time
from collections import defaultdict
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


def browser():
    port = random.randint(8300, 8600)
    server = subprocess.Popen([sys.executable, str(ROOT / "tools" / "serve.py"), str(SITE), "127.0.0.1", str(port)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.7)
    try:
        out = subprocess.run(["node", str(ROOT / "tools" / "bench.mjs"), f"http://127.0.0.1:{port}/", SECONDS],
                             capture_output=True, text=True, check=True).stdout
        return json.loads(out.strip().splitlines()[-1])
    finally:
        server.terminate()


def main():
    sizes = site_sizes()
    nat = native()
    web = browser()
    rows = [("what", "measured", "budget")]
    total_raw = sum(v[0] for v in sizes.values())
    total_gz = sum(v[1] for v in sizes.values())
    for kind in sorted(sizes):
        raw, gz = sizes[kind]
        rows.append((f"site: {kind}", f"{gz / 1024:.1f} KB gzip ({raw / 1024:.1f} KB)", ""))
    rows.append(("site: whole, as served", f"{total_gz / 1024:.1f} KB gzip ({total_raw / 1024:.1f} KB)", "150 KB gzip"))
    rows.append(("first painted splash (median of 10)", f"{web['firstPaintMs']:.0f} ms", "300 ms"))
    rows.append(("wasm memory", f"{web['wasmBytes'] / 1048576:.1f} MB", ""))
    for name, (t, unit) in nat.items():
        rows.append((f"core, native: {name}", f"{t:.2f} {unit}", "20 us" if "Frame" in name else ""))
    for name, g in web["games"].items():
        rows.append((f"browser 4x slower: {name}",
                     f"{g['longFrames']} long of {g['frames']} frames ({g['longAtScreenChange']} at screen changes); "
                     f"work median {g['medianWorkMs']} ms, "
                     f"p99 {g['p99WorkMs']} ms, {g['workOver16ms']} over 16.7 ms; {g.get('sounds', 0)} sounds",
                     "no long frames"))
    width = [max(len(r[i]) for r in rows) for i in range(3)]
    for i, r in enumerate(rows):
        print("| " + " | ".join(c.ljust(width[k]) for k, c in enumerate(r)) + " |")
        if i == 0:
            print("|" + "|".join("-" * (w + 2) for w in width) + "|")


if __name__ == "__main__":
    main()
