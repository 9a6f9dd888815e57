#!/usr/bin/env python3
"""`make dist`: the built site made ready to publish on any static host.

    python3 tools/dist.py BUILT_SITE OUT

OUT gets the site with every file but the page, the service worker and the
manifest renamed after its content (app.js -> app.1f2e3d4c.js, and every
reference to it rewritten), so those can be cached for a year while the
page and the worker are asked for afresh (the worker minified and listing
the new names, as tools/minify.mjs and stamp-site.py make it for the built
site); a .gz and a .br beside each text
file; and `_headers` (Netlify, Cloudflare Pages). OUT-nginx.conf is the same
list for nginx, to include in a server block whose root is OUT. Every header
comes from tools/site-headers.json."""
import gzip
import hashlib
import json
import posixpath
import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LIST = json.loads((ROOT / "tools" / "site-headers.json").read_text(encoding="utf-8"))
TEXT = {".html", ".js", ".css", ".webmanifest", ".svg", ".json"}
# A quoted (or CSS url()) relative address of a file: "x.js", './x.js', `../x.css`, url(x.png).
REF = re.compile(r"""(["'`(])((?:\.\.?/)*[A-Za-z0-9_\-][A-Za-z0-9_\-./]*\.[a-z0-9]+)(?=["'`)])""")


def fail(message):
    sys.exit("dist: " + message)


def stamp_names(out, fresh):
    """Renames every file but the fresh ones after its content, leaves first,
    so that a file's name changes whenever anything it loads changes."""
    files = {p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file()}
    names = {}

    def refs(rel):
        if Path(rel).suffix not in TEXT:
            return []
        text = (out / rel).read_text(encoding="utf-8")
        found = []
        for m in REF.finditer(text):
            target = posixpath.normpath(posixpath.join(posixpath.dirname(rel), m.group(2)))
            if target in files and target != rel:
                found.append(target)
        return found

    def rewrite(rel):
        path = out / rel
        if Path(rel).suffix not in TEXT:
            return

        def swap(m):
            target = posixpath.normpath(posixpath.join(posixpath.dirname(rel), m.group(2)))
            if target not in names or target == rel:
                return m.group(0)
            new = posixpath.relpath(names[target], posixpath.dirname(rel) or ".")
            if m.group(2).startswith("./") and not new.startswith("."):
                new = "./" + new
            return m.group(1) + new
        path.write_text(REF.sub(swap, path.read_text(encoding="utf-8")), encoding="utf-8")

    visiting = set()

    def visit(rel):
        if rel in names:
            return
        if rel in visiting:
            fail(f"{rel} loads itself through other files; cannot name it after its content")
        visiting.add(rel)
        for dep in refs(rel):
            visit(dep)
        rewrite(rel)
        if rel in fresh:
            names[rel] = rel
        else:
            digest = hashlib.sha256((out / rel).read_bytes()).hexdigest()[:8]
            stem, dot, ext = rel.rpartition(".")
            names[rel] = f"{stem}.{digest}.{ext}"
            (out / rel).rename(out / names[rel])
        visiting.discard(rel)

    for rel in sorted(files):
        visit(rel)
    return names


def page_policy(page):
    m = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]+)"', page.read_text(encoding="utf-8"))
    if not m:
        fail(f"{page} has no Content-Security-Policy meta tag")
    return m.group(1)


def headers_for(rel, stamped, policy):
    """The headers of one published file, in a fixed order."""
    h = {k: v.replace("{page-policy}", policy) for k, v in LIST["every"].items()}
    h.update(LIST["stamped"]["headers"] if rel in stamped else LIST["fresh"]["headers"])
    ext = rel.rpartition(".")[2] if "." in rel else "html"
    if ext in LIST["types"]:
        h["Content-Type"] = LIST["types"][ext]
    return h


def compress(out):
    kinds = {"." + e for e in LIST["compress"]}
    made = 0
    for p in sorted(out.rglob("*")):
        if not p.is_file() or p.suffix not in kinds:
            continue
        data = p.read_bytes()
        gz = gzip.compress(data, 9, mtime=0)
        if len(gz) < len(data):
            Path(str(p) + ".gz").write_bytes(gz)
            made += 1
        br = Path(str(p) + ".br")
        subprocess.run(["brotli", "-q", "11", "-f", "-o", str(br), str(p)], check=True)
        if br.stat().st_size >= len(data):
            br.unlink()
        else:
            made += 1
    return made


def nginx_conf(paths, stamped, policy):
    types = "".join(f'    "{t}" {e};\n' for e, t in LIST["types"].items())
    lines = [
        "# The site's headers for nginx, made by `make dist` from tools/site-headers.json.",
        "# Include it in a server block whose root is the site folder; brotli_static",
        "# needs the brotli static module (Debian: libnginx-mod-http-brotli-static).",
        f"types {{\n{types}}}",
        "default_type application/octet-stream;",
        "index index.html;",
        "gzip_static on;",
        "gzip_vary on;",
        "brotli_static on;",
    ]
    for rel in paths:
        h = headers_for(rel, stamped, policy)
        h.pop("Content-Type", None)  # from the types above, for the .gz and .br too
        adds = "".join(f'    add_header {k} "{v}" always;\n' for k, v in h.items())
        lines.append(f"location = /{rel} {{\n{adds}}}")
    lines.append("location = /_headers { return 404; }")
    return "\n".join(lines) + "\n"


def netlify_headers(paths, stamped, policy):
    """`/*` carries the headers of every file, each path its own: no header
    is set twice for one file (these hosts would join the two values)."""
    every = headers_for("index.html", stamped, policy)
    lines = ["# The site's headers for Netlify and Cloudflare Pages, made by `make dist`",
             "# from tools/site-headers.json.", "/*"]
    lines += [f"  {k}: {every[k]}" for k in LIST["every"]]
    for rel in paths:
        lines.append("/" + rel)
        lines += [f"  {k}: {v}" for k, v in headers_for(rel, stamped, policy).items() if k not in LIST["every"]]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        fail("usage: dist.py BUILT_SITE OUT")
    site, out = Path(sys.argv[1]), Path(sys.argv[2])
    if not (site / "index.html").is_file():
        fail(f"{site} has no index.html: build the site first (make web)")
    if shutil.which("brotli") is None:
        fail("brotli is missing (Debian package brotli; make dist installs it)")
    if shutil.which("node") is None:
        fail("node is missing: it minifies the service worker (Debian package nodejs; make web installs it)")
    if out.exists():
        shutil.rmtree(out)
    shutil.copytree(site, out, ignore=shutil.ignore_patterns(".*", "sw.js"))
    shutil.copy(ROOT / "web" / "sw.js", out / "sw.js")  # listed again below, with the new names
    subprocess.run(["node", str(ROOT / "tools" / "minify.mjs"), str(out / "sw.js")], check=True)
    fresh = {f for f in LIST["fresh"]["files"] if f}
    names = stamp_names(out, fresh)
    subprocess.run([sys.executable, str(ROOT / "tools" / "stamp-site.py"), str(out)], check=True)
    stamped = {n for r, n in names.items() if r not in fresh}
    policy = page_policy(out / "index.html")
    paths = sorted(LIST["fresh"]["files"]) + sorted(stamped)
    made = compress(out)
    (out / "_headers").write_text(netlify_headers(paths, stamped, policy), encoding="utf-8")
    Path(str(out) + "-nginx.conf").write_text(nginx_conf(paths, stamped, policy), encoding="utf-8")
    print(f"dist: {len(names)} files ({len(stamped)} named after their content), {made} compressed copies, "
          f"headers in {out}/_headers and {out}-nginx.conf")


if __name__ == "__main__":
    main()
