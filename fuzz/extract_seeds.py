#!/usr/bin/env python3
"""Writes fuzz seeds made from the golden cases' main files.

    fuzz/extract_seeds.py OUT_FOLDER [tests/golden]

Each seed is the fuzz target's input: an option byte (-r, -s, -l, -q and a
-d option as the case's command line has them), when the case has
--line-format, --label-prefix, --warn or --ext a 0xC4 byte and a second option byte
for them with the texts they need, the -d text, then the main file. A second
seed of each case also asks for guard blocks. Other long options are left
out."""
import os
import re
import sys


def sections(text):
    out, cur = [], None
    for line in text.splitlines(keepends=True):
        if line.startswith("=== "):
            words = line[4:].split()
            cur = {"kind": words[0], "words": words[1:], "raw": ""}
            out.append(cur)
        elif cur is not None:
            cur["raw"] += line
    return out


def content(sec):
    raw = sec["raw"].encode("latin-1")
    if "noeol" in sec["words"] and raw.endswith(b"\n"):
        raw = raw[:-1]
    if "esc" not in sec["words"]:
        return raw
    return re.sub(rb"\\(\\|x[0-9a-fA-F]{2})",
                  lambda m: b"\\" if m.group(1) == b"\\" else bytes([int(m.group(1)[1:], 16)]), raw)


def split_args(line):
    return [a.replace("'", "") for a in re.findall(r"'[^']*'|\S+", line)]


def seed(path):
    secs = sections(open(path, encoding="latin-1").read())
    args = next((split_args(s["raw"]) for s in secs if s["kind"] == "args"), [])
    flags, define, inp, skip = 0, None, None, False
    long_bits, prefix, line_format = 0, b"", b""
    formats = {"mekro": 1, "ca65": 2, "cpp": 3, "comment": 4}
    for a in args:
        if skip:
            skip = False
            continue
        if a.startswith("--label-prefix="):
            value = a.split("=", 1)[1]
            long_bits |= 16 if value == "@L" else 24
            if value != "@L":
                prefix = text_field(value)
        elif a.startswith("--line-format="):
            value = a.split("=", 1)[1]
            long_bits |= formats.get(value, 7)
            if value not in formats:
                line_format = text_field(value)
        elif a == "--warn":
            long_bits |= 32
        elif a == "--ext":
            long_bits |= 128
        elif a.startswith("--"):
            continue
        elif a.startswith("-"):
            for k, c in enumerate(a[1:]):
                if c == "o":
                    skip = True
                    break
                if c == "d":
                    if define is None:
                        define = a[k + 2:]
                    break
                flags |= {"r": 1, "s": 2, "l": 4, "q": 8}.get(c, 0)
        else:
            inp = a
    files = {" ".join(w for w in s["words"] if w not in ("esc", "noeol")): content(s)
             for s in secs if s["kind"] == "file"}
    if inp not in files:
        return None
    head = bytes([flags | (16 if define is not None else 0)])
    if long_bits:
        head += bytes([0xC4, long_bits]) + prefix + line_format
    if define is not None:
        head += text_field(define)
    return head, files[inp]


def text_field(text):
    t = text.encode("latin-1")[:31]
    return bytes([len(t)]) + t


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    golden = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "tests", "golden")
    os.makedirs(out, exist_ok=True)
    n = 0
    for name in sorted(os.listdir(golden)):
        if not name.endswith(".t"):
            continue
        s = seed(os.path.join(golden, name))
        if s is None:
            continue
        head, body = s
        base = os.path.join(out, name[:-2])
        open(base, "wb").write(head + body)
        open(base + "-guarded", "wb").write(bytes([head[0] | 64]) + head[1:] + body)
        n += 2
    print(f"{n} seeds in {out}")


if __name__ == "__main__":
    main()
