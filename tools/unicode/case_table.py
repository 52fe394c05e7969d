#!/usr/bin/env python3
"""Prints the runs of src/toolkit/text/LetterCase.cpp from Python's Unicode database.

Only one-to-one mappings are kept: a letter whose other case is two letters keeps its case.
"""

import unicodedata


def runs(change):
    pairs = [(code, ord(change(chr(code))) - code)
             for code in range(0x110000)
             if not 0xD800 <= code < 0xE000 and len(change(chr(code))) == 1 and change(chr(code)) != chr(code)]
    found, i = [], 0
    while i < len(pairs):
        first, delta = pairs[i]
        length, step = 1, 1
        for stride in (1, 2):
            j = i
            while j + 1 < len(pairs) and pairs[j + 1][1] == delta and pairs[j + 1][0] == pairs[j][0] + stride:
                j += 1
            if j - i + 1 > length:
                length, step = j - i + 1, stride
        found.append((first, first + (length - 1) * step, delta, step))
        i += length
    return found


def emit(declaration, items):
    print(declaration + " = {")
    line = "   "
    for item in items:
        if len(line) + len(item) + 1 > 120:
            print(line)
            line = "   "
        line += " " + item
    print(line)
    print("};")


def keeps_case(code):
    character = chr(code)
    return any(len(change(character)) > 1 for change in (str.upper, str.lower))


print(f"// Unicode {unicodedata.unidata_version}")
emit("constexpr CaseRun TO_UPPER[]", ("{0x%04X, 0x%04X, %d, %d}," % row for row in runs(str.upper)))
print()
emit("constexpr CaseRun TO_LOWER[]", ("{0x%04X, 0x%04X, %d, %d}," % row for row in runs(str.lower)))
print()
print("// Letters that keep their case, as their other case is two letters.")
emit("constexpr char32_t KEEPING_CASE[]",
     ("0x%04X," % code for code in range(0x110000) if not 0xD800 <= code < 0xE000 and keeps_case(code)))
