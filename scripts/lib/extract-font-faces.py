#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tollimar developers
# SPDX-License-Identifier: MIT

"""Writes faces of a font collection (.ttc) as single OpenType files.

Usage: extract-font-faces.py COLLECTION FOLDER FAMILY...

Each face whose family is one of FAMILY is written unchanged, table for table,
to FOLDER/<family without blanks>-Regular.otf, so it keeps its glyphs and
metrics; a family the collection lacks is an error. Qt's font loader on
Windows from 6.8 on reads only single-face files (.ttf, .otf, .pfa, .pfb).
"""
import sys

from fontTools.ttLib import TTCollection


def main():
    collection_path, folder, *families = sys.argv[1:]
    missing = set(families)
    for face in TTCollection(collection_path, lazy=True).fonts:
        family = face["name"].getDebugName(1)
        if family in missing:
            face.save(f"{folder}/{family.replace(' ', '')}-Regular.otf")
            missing.discard(family)
    if missing:
        sys.exit(f"{collection_path} has no face of the family {', '.join(sorted(missing))}")


if __name__ == "__main__":
    main()
