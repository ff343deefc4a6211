#!/usr/bin/python3
"""Writes the release zip from files given in the order they are to appear:

    tools/release_zip.py ZIP SECONDS NAME=FILE|FOLDER/...

A NAME=FILE argument is a file entry, a FOLDER/ argument (ending in a slash)
an entry of its own for a folder, which unpackers make even when it is empty.

The zip holds nothing that differs between two runs over the same files:
the entries come in the order given, every one carries the same time (SECONDS
since 1970, shown as Japan's time of day, which is where the zip is
unpacked), the same attributes and the same compression, and no extra
fields.  So the same files give the same bytes, and its checksum can be
published.
"""

import datetime
import os
import sys
import zipfile

JAPAN = datetime.timezone(datetime.timedelta(hours=9))
# The archive attribute, as Windows sets it on a file written afresh, and the
# folder attribute.
FILE_ATTRIBUTE_ARCHIVE = 0x20
FILE_ATTRIBUTE_DIRECTORY = 0x10


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    target, seconds, entries = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    stamp = datetime.datetime.fromtimestamp(seconds, JAPAN)
    # A zip cannot hold a time before 1980.
    when = max(stamp.timetuple()[:6], (1980, 1, 1, 0, 0, 0))
    partial = target + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for entry in entries:
            if entry.endswith("/") and "=" not in entry:
                info = zipfile.ZipInfo(entry, date_time=when)
                info.create_system = 0
                info.external_attr = FILE_ATTRIBUTE_DIRECTORY
                archive.writestr(info, b"")
                continue
            name, _, path = entry.partition("=")
            if not name or not path:
                raise SystemExit("release_zip: %r is not NAME=FILE" % entry)
            info = zipfile.ZipInfo(name, date_time=when)
            info.create_system = 0  # made on Windows: DOS attributes
            info.external_attr = FILE_ATTRIBUTE_ARCHIVE
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)
    os.replace(partial, target)


if __name__ == "__main__":
    sys.exit(main())
