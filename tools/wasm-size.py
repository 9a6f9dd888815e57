#!/usr/bin/env python3
"""What a WebAssembly file is made of: its sections (raw and gzip -9), its largest
functions and the code by namespace, and what its data segments hold.

    python3 tools/wasm-size.py FILE.wasm [TOP]

Function names come from the "name" section, so build a copy with the site's own
flags plus --profiling-funcs (the names stay out of the shipped file), e.g.

    em++ $(EMFLAGS) --profiling-funcs <sources> -o /tmp/prof/quepinta.js

Without names the code is listed by function index. The data is split into text
(runs of printable UTF-8 ended by a NUL), words that point into the data (tables
of addresses), zero bytes and the rest; the text and the rest are gzipped alone too.
"""
import collections
import gzip
import re
import sys

SECTIONS = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global",
            7: "export", 8: "start", 9: "elem", 10: "code", 11: "data", 12: "datacount", 13: "tag"}


def leb(b, i):
    r = s = 0
    while True:
        x = b[i]
        i += 1
        r |= (x & 0x7F) << s
        s += 7
        if x < 0x80:
            return r, i


def gz(data):
    return len(gzip.compress(bytes(data), 9))


def parse(b):
    if b[:4] != b"\0asm":
        sys.exit("not a WebAssembly file")
    i, sections, names, imported, code, data = 8, [], {}, 0, None, []
    while i < len(b):
        sid = b[i]
        size, start = leb(b, i + 1)
        end = start + size
        label = SECTIONS.get(sid, str(sid))
        if sid == 0:
            n, j = leb(b, start)
            custom = b[j:j + n].decode("utf-8", "replace")
            label = f"custom {custom}"
            if custom == "name":
                j += n
                while j < end:
                    sub = b[j]
                    sub_size, j = leb(b, j + 1)
                    if sub == 1:
                        count, k = leb(b, j)
                        for _ in range(count):
                            idx, k = leb(b, k)
                            ln, k = leb(b, k)
                            names[idx] = b[k:k + ln].decode("utf-8", "replace")
                            k += ln
                    j += sub_size
        elif sid == 2:
            count, j = leb(b, start)
            for _ in range(count):
                for _ in range(2):
                    ln, j = leb(b, j)
                    j += ln
                kind = b[j]
                j += 1
                if kind == 0:
                    _, j = leb(b, j)
                    imported += 1
                elif kind == 1:
                    flags, j = leb(b, j + 1)
                    _, j = leb(b, j)
                    if flags & 1:
                        _, j = leb(b, j)
                elif kind == 2:
                    flags, j = leb(b, j)
                    _, j = leb(b, j)
                    if flags & 1:
                        _, j = leb(b, j)
                elif kind == 3:
                    j += 2
        elif sid == 10:
            count, j = leb(b, start)
            code = []
            for f in range(count):
                ln, k = leb(b, j)
                code.append((k - j + ln, imported + f))
                j = k + ln
        elif sid == 11:
            count, j = leb(b, start)
            for _ in range(count):
                flags, j = leb(b, j)
                addr = 0
                if flags in (0, 2):
                    if flags == 2:
                        _, j = leb(b, j)
                    op = b[j]
                    addr, j = leb(b, j + 1)  # i32.const, small positive addresses
                    if op != 0x41:
                        addr = 0
                    j += 1  # end
                ln, j = leb(b, j)
                data.append((addr, b[j:j + ln]))
                j += ln
        sections.append((label, size, b[start:end]))
        i = end
    return sections, names, code or [], data


def group(name):
    """The namespace (and for the standard library, the template) a function belongs to."""
    if name.startswith("byn$"):
        return "(merged by the optimizer)"
    head = name.replace("(anonymous namespace)", "").split("(")[0]
    head = re.sub(r"<.*", "", head)
    head = re.sub(r"^(?:[\w:]+[&*]+|void|bool|int|float|double|unsigned|char) ", "", head)
    parts = [p for p in head.split("::") if p]
    if name.startswith("qp_"):
        return "qp_* (host exports)"
    if len(parts) <= 1:
        return "(C library and runtime)"
    if parts[0] == "std":
        rest = parts[2:] if parts[1] == "__2" else parts[1:]
        return "std::" + (rest[0] if rest else "")
    return parts[0] + "::"


def data_kinds(segments):
    lo = min((a for a, _ in segments), default=0)
    hi = max((a + len(d) for a, d in segments), default=0)
    kinds = collections.defaultdict(bytearray)
    for addr, d in segments:
        i = 0
        while i < len(d):
            j = i
            while j < len(d) and (d[j] >= 0x20 or d[j] in (9, 10)) and d[j] != 0x7F:
                j += 1
            if j < len(d) and d[j] == 0 and j - i >= 3:
                try:
                    d[i:j].decode("utf-8")
                    kinds["text"] += d[i:j + 1]
                    i = j + 1
                    continue
                except UnicodeDecodeError:
                    pass
            if (addr + i) % 4 == 0 and i + 4 <= len(d):
                w = int.from_bytes(d[i:i + 4], "little")
                if lo <= w < hi and w > 0:
                    kinds["addresses"] += d[i:i + 4]
                    i += 4
                    continue
            kinds["zeros" if d[i] == 0 else "other"].append(d[i])
            i += 1
    return kinds


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    b = open(sys.argv[1], "rb").read()
    sections, names, code, data = parse(b)
    print(f"{'file':24} {len(b):>9} raw {gz(b):>8} gzip -9")
    for label, size, body in sections:
        print(f"  {label:22} {size:>9} raw {gz(body):>8} gzip")
    total = sum(s for s, _ in code)
    print(f"\n{len(code)} functions, {total} bytes of code; the {min(top, len(code))} largest:")
    for size, idx in sorted(code, reverse=True)[:top]:
        print(f"  {size:>7}  {names.get(idx, f'function {idx}')[:140]}")
    if names:
        by = collections.Counter()
        count = collections.Counter()
        for size, idx in code:
            g = group(names.get(idx, ""))
            by[g] += size
            count[g] += 1
        print("\ncode by namespace (the standard library by template):")
        for g, size in by.most_common(top):
            print(f"  {size:>7} {count[g]:>4} fn  {g}")
    if data:
        print(f"\n{len(data)} data segments, {sum(len(d) for _, d in data)} bytes:")
        for kind, body in sorted(data_kinds(data).items(), key=lambda kv: -len(kv[1])):
            print(f"  {kind:12} {len(body):>9} raw {gz(body):>8} gzip alone")


if __name__ == "__main__":
    main()
