#!/usr/bin/env python3
"""The peer of the save benchmark: the same steps as the program's save on the same
document and in the same folder. Reads the document (JSON) once, then for every line
"save" on its standard input writes the project file and prints the milliseconds:

  indented JSON with sorted keys, zlib at the default level behind the 4-byte big-endian
  length, the previous content read and written to the backup file and synced, the
  project file written and synced, the backup removed.

  save_peer.py DOCUMENT.json PROJECT BACKUP
"""
import json
import os
import struct
import sys
import time
import zlib


def save(document, project, backup):
    text = json.dumps(document, indent=4, sort_keys=True, ensure_ascii=False).encode("utf-8")
    container = struct.pack(">I", len(text)) + zlib.compress(text, 6)
    with open(project, "rb") as f:
        previous = f.read()
    if previous:
        fd = os.open(backup, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        os.write(fd, previous)
        os.fsync(fd)
        os.close(fd)
    fd = os.open(project, os.O_RDWR)
    os.write(fd, container)
    os.ftruncate(fd, len(container))
    os.fsync(fd)
    os.close(fd)
    if previous:
        os.unlink(backup)


def main():
    with open(sys.argv[1], "rb") as f:
        document = json.load(f)
    project, backup = sys.argv[2], sys.argv[3]
    for line in sys.stdin:
        if line.strip() != "save":
            break
        start = time.perf_counter()
        save(document, project, backup)
        print("%.3f" % ((time.perf_counter() - start) * 1000), flush=True)


if __name__ == "__main__":
    main()
