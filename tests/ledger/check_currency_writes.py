#!/usr/bin/env python3
"""Fails on a write to a saved currency anywhere but the ledger.

    check_currency_writes.py [PROJECT_ROOT] [--expect-marked]

The saved totals of Resource (totalCoins, totalGems, totalHoverboards,
totalToiletPaperRolls, totalCards) change through Ledger::Change only
(src/progress/Ledger.h), which records why and is what every save is checked
against. This reads every source file of src/, tools/, bench/ and fuzz/, with
comments and string literals blanked, and prints one line per place that
writes a total or lets something else write it: an assignment (compound ones,
++ and -- included), its address or a reference to it that is not const, a
swap or exchange; the same for the whole `resource` record; and a whole-record
assignment to `gameData` outside the save's manager, which opens the ledger
again when it reads a record. Designated initializers (a new Resource{.totalCoins
= 5}) write no record in play and pass. The tests build records of their own
and are checked at run time instead: every save in a test is checked.

--expect-marked checks the checker: it passes when exactly the lines that
carry the comment "// flagged" are reported.
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOTS = ("src", "tools", "bench", "fuzz")
SOURCE = (".h", ".hpp", ".cpp", ".cc", ".inl")
# The one writer, and the file that replaces whole records (and tells the ledger).
LEDGER = "src/progress/Ledger.cpp"
RECORD_OWNER = "src/progress/GameDataManager.cpp"

TOTALS = ("totalCoins", "totalGems", "totalHoverboards", "totalToiletPaperRolls", "totalCards")
GUARDED = "|".join(TOTALS + ("resource",))

ASSIGNED = re.compile(r"\b(%s)\s*(?:<<|>>|[-+*/%%&|^])?=(?!=)" % GUARDED)
RECORD_ASSIGNED = re.compile(r"\b(gameData)\s*=(?!=)")
POSTFIX = re.compile(r"\b(%s)\s*(\+\+|--)" % GUARDED)
PREFIX = re.compile(r"(\+\+|--)\s*(?:[A-Za-z_]\w*\s*(?:\[[^\];]*\]\s*|\(\s*\)\s*)?(?:\.|->|::)\s*)*(%s)\b"
                    % GUARDED)
# `&` and the object expression after it, as far as the guarded name.
ADDRESS = re.compile(r"(?<!&)&(?!&)\s*(?:\(\s*)?(?:[A-Za-z_]\w*\s*(?:\[[^\];]*\]\s*|\(\s*\)\s*)?"
                     r"(?:\.|->|::)\s*)*(%s)\b(?!\s*\()" % GUARDED)
SWAPPED = re.compile(r"\b(?:swap|exchange)\s*\(([^;]*?)\)")


def blank(text):
    """The text with comments and string and character literals made spaces, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(c)  # a digit separator: 2'000'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def statement_before(code, at):
    """The code from the start of the statement that holds `at` up to it."""
    start = max(code.rfind(";", 0, at), code.rfind("{", 0, at), code.rfind("}", 0, at))
    return code[start + 1:at]


def previous_word(code, at):
    m = re.search(r"([A-Za-z_]\w*|\S)\s*$", code[:at])
    return m.group(1) if m else ""


def writes(path, code):
    """(offset, what) for each write found in the blanked code of a file."""
    found = []
    for m in ASSIGNED.finditer(code):
        if re.search(r"[{,(]\s*\.\s*$", code[:m.start()]):
            continue  # a designated initializer of a new record
        before = previous_word(code, m.start())
        if before == ">" or (re.fullmatch(r"[A-Za-z_]\w*", before) and before != "return"):
            continue  # a declaration: `int totalCoins = 0;` names a variable of its own
        found.append((m.start(), f"assigns {m.group(1)}"))
    if path != RECORD_OWNER:
        for m in RECORD_ASSIGNED.finditer(code):
            if not re.search(r"[{,(]\s*\.\s*$", code[:m.start()]):
                found.append((m.start(), "assigns the whole gameData record"))
    for m in POSTFIX.finditer(code):
        found.append((m.start(), f"steps {m.group(1)} with {m.group(2)}"))
    for m in PREFIX.finditer(code):
        found.append((m.start(), f"steps {m.group(2)} with {m.group(1)}"))
    for m in ADDRESS.finditer(code):
        # After a name, `)` or `]` the `&` is a bitwise and or a declarator (below).
        before = previous_word(code, m.start())
        if before == "return" or not re.fullmatch(r"[\w)\]]", before[-1:] or " "):
            found.append((m.start(), f"takes the address of {m.group(1)}"))
    # `T& name = ...total;` (or `{...}`): a reference that is not const.
    for m in re.finditer(r"(?<!&)&{1,2}\s*[A-Za-z_]\w*\s*(?:=(?!=)|\{)\s*([^;{}]*?)\s*[;}]", code):
        bound = re.search(r"\b(%s)\s*$" % GUARDED, m.group(1))
        if bound is None or not re.fullmatch(r"[\w>]", previous_word(code, m.start())[-1:] or " "):
            continue
        if "const" in re.findall(r"\w+", statement_before(code, m.start())):
            continue
        found.append((m.start(), f"binds a reference to {bound.group(1)}"))
    for m in SWAPPED.finditer(code):
        names = re.findall(r"\b(%s|gameData)\b(?!\s*\()" % GUARDED, m.group(1))
        names = [name for name in names if name != "gameData" or path != RECORD_OWNER]
        if names:
            totals = [name for name in names if name in TOTALS]
            found.append((m.start(), f"swaps {(totals or names)[0]}"))
    return found


def project_files(root):
    files = []
    for top in ROOTS:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCE):
                    files.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(f.replace(os.sep, "/") for f in files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(HERE, "..", ".."))
    parser.add_argument("--expect-marked", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    reported, marked = set(), set()
    lines_out = []
    for path in project_files(root):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        raw_lines = text.split("\n")
        for number, line in enumerate(raw_lines, 1):
            if "// flagged" in line:
                marked.add((path, number))
        if path == LEDGER:
            continue
        code = blank(text)
        for offset, what in sorted(set(writes(path, code))):
            number = code.count("\n", 0, offset) + 1
            if (path, number) in reported:
                continue
            reported.add((path, number))
            lines_out.append(f"  {path}:{number}: {what}: {raw_lines[number - 1].strip()}")

    if args.expect_marked:
        missed = sorted(marked - reported)
        extra = sorted(reported - marked)
        for path, number in missed:
            print(f"not reported: {path}:{number}")
        for path, number in extra:
            print(f"reported, not marked: {path}:{number}")
        if missed or extra:
            print("\n".join(lines_out))
            return 1
        print(f"check_currency_writes: the {len(marked)} marked writes are reported, nothing else")
        return 0

    if lines_out:
        print(f"{len(lines_out)} write(s) of a saved currency outside {LEDGER}; change a "
              "currency with Ledger::Change(Currency, amount, LedgerReason) (progress/Ledger.h):")
        print("\n".join(lines_out))
        return 1
    print("check_currency_writes: the saved currencies are written by the ledger alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
