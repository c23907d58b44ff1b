#!/usr/bin/env python3
"""Writes a few small archives as seeds for fuzz_restore (first byte: restore options)."""
import os, struct, sys, zlib

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus_restore")
os.makedirs(out, exist_ok=True)

def i32(v): return struct.pack("<i", v)
def text(b): return i32(len(b)) + b
def section(blocks):
    body = b"".join(i32(len(b)) + b if z else i32(-len(b)) + b for z, b in blocks)
    return b"EC2\0" + body + i32(0)
def entry(name, blocks, date=0x32673A00): return text(name) + i32(date) + section(blocks)
def archive(entries, title=b"Corvane Loft Backup", total=100, count=1, end=True):
    return text(title) + i32(total) + i32(count) + b"".join(entries) + (i32(0) if end else b"")

payload = b"GB-05-12345 BLUE BAR COCK " * 40
seeds = {
    "empty_file": archive([entry(b"c:\\a.txt", [])], title=b"T", total=0),
    "one_zlib_block": archive([entry(b"c:\\halvik\\corvane\\corvan0.mdb", [(True, zlib.compress(payload, 9))])]),
    "raw_block": archive([entry(b"c:\\x\\raw.bin", [(False, bytes(range(256)))])]),
    "two_files": archive([entry(b"c:\\l\\a.mdb", [(True, zlib.compress(payload, 1))]),
                          entry(b"c:\\l\\b.mdb", [(False, b"abc"), (True, zlib.compress(b"def"))])], count=2),
    "file_list": archive([entry(b"FILE:LIST", [(True, zlib.compress(b"c:\\l\\a.mdb\t123=4\r\n"))]),
                          entry(b"c:\\l\\a.mdb", [(False, b"abcd")])]),
    "volume_link": archive([entry(b"c:\\l\\a.mdb", [(False, b"abcd")]) + text(b"NEXT:DISK002")], end=False),
    "no_end_mark": archive([entry(b"c:\\l\\a.mdb", [(False, b"abcd")])], end=False),
}
for name, data in seeds.items():
    for flags in (0, 1, 0x10):
        with open(os.path.join(out, "%s_%02x" % (name, flags)), "wb") as f:
            f.write(bytes([flags]) + data)
