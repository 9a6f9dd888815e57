#!/usr/bin/env python3
"""Stamps the built site: the service worker learns the build's version (a
hash of every file) and the list of files to keep offline."""
import hashlib
import json
import sys
from pathlib import Path

root = Path(sys.argv[1])
files = sorted(p for p in root.rglob("*") if p.is_file() and p.name not in ("sw.js", ".copied"))
digest = hashlib.sha256()
for p in files:
    digest.update(p.relative_to(root).as_posix().encode())
    digest.update(p.read_bytes())
version = digest.hexdigest()[:12]
sw = root / "sw.js"
if sw.exists():
    text = sw.read_text(encoding="utf-8")
    for mark in ('"__VERSION__"', '["__FILES__"]'):
        if text.count(mark) != 1:
            sys.exit(f"stamp-site: {sw} should hold {mark} once, holds it {text.count(mark)} times "
                     "(stamped already, or a minifier rewrote it)")
    listed = ["./"] + [p.relative_to(root).as_posix() for p in files]
    text = text.replace('"__VERSION__"', json.dumps(version)).replace('["__FILES__"]', json.dumps(listed, separators=(",", ":")))
    sw.write_text(text, encoding="utf-8")
print(f"site {version}: {len(files)} files")
