#!/usr/bin/env python3
"""Drafts the open and closed e and o of the stressed vowels from espeak-ng's Italian.

Usage: espeak_vowels.py STRESS_TABLE [--table assets/voice/vowels.txt [--check]]

Reads the stress table (assets/voice/stress.txt) for the stressed vowel of every word and
prints, for every built-in word whose stressed vowel is an e or an o, its row of the vowel
table: the stress table's row in small letters, each stressed e or o written è or é, ò or ó
(grave open, acute closed) as espeak-ng says it. With --table, prints only the rows where the
table says otherwise, so that each disagreement can be decided by hand and explained in the
table. With --check, exits 1 when a row differs from espeak-ng without a comment above it that
begins "# espeak-ng" and says why, or when a word's row is missing or left over.
"""

import argparse
import subprocess
import sys

# espeak-ng's IPA vowels with the quality each one gives a stressed e or o.
IPA_VOWELS = {"a": "a", "e": "é", "ɛ": "è", "i": "i", "ɪ": "i", "o": "ó", "ɔ": "ò", "u": "u", "ʊ": "u"}
ACCENTS = {"é": "e", "è": "e", "ó": "o", "ò": "o"}


def espeak_ipa(word):
    out = subprocess.run(["espeak-ng", "-v", "it", "-q", "--ipa", word],
                         capture_output=True, text=True, check=True)
    return out.stdout.strip()


def stressed_quality(word):
    """The stressed vowel as espeak-ng says it ("é", "è", "ó", "ò", or another vowel)."""
    ipa = espeak_ipa(word)
    mark = ipa.rfind("ˈ")
    if mark < 0:
        return None
    for ch in ipa[mark:]:
        if ch in IPA_VOWELS:
            return IPA_VOWELS[ch]
    return None


def plain(text):
    """A row's text without the vowels' accents, in small letters: its key."""
    return "".join(ACCENTS.get(c, c) for c in text.lower())


def mark_word(word):
    """A stress table word ("pEsce") with its stressed e or o as espeak-ng says it."""
    capital = max((i for i, c in enumerate(word) if c.isupper() and c.lower() in "aeiouàèéìòóù"),
                  default=-1)
    lower = word.lower()
    # A word written with its accent (caffè) is marked on that letter too.
    vowel = ACCENTS.get(lower[capital], lower[capital]) if capital >= 0 else ""
    if vowel not in ("e", "o"):
        return lower
    quality = stressed_quality(lower.rpartition("'")[2])
    if quality is None or ACCENTS.get(quality) != vowel:
        # espeak-ng stresses another vowel: the quality is for a person to decide.
        return lower[:capital] + vowel + "?" + lower[capital + 1:]
    return lower[:capital] + quality + lower[capital + 1:]


def mark_spoken(spoken):
    out = []
    for word in spoken.split(" "):
        out.append("-".join(mark_word(part) for part in word.split("-")))
    return " ".join(out)


def read_rows(path):
    """The rows of a table as (item, spoken, explained): explained when a comment that begins
    "# espeak-ng" stands just above the row."""
    rows = []
    with open(path, encoding="utf-8") as f:
        comment = False
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if line:
                item, _, spoken = line.partition("=")
                rows.append((item.strip(), (spoken or item).strip(), comment))
            comment = raw.startswith("# espeak-ng")
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("stress")
    parser.add_argument("--table")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    drafted = {}
    for item, spoken, _ in read_rows(args.stress):
        marked = mark_spoken(spoken)
        if any(c in ACCENTS or c == "?" for c in marked):
            drafted[plain(item)] = marked if item == spoken else f"{item.lower()} = {marked}"
    if not args.table:
        for row in drafted.values():
            print(row)
        return 0
    problems = 0
    seen = set()
    for item, spoken, explained in read_rows(args.table):
        key = plain(item)
        seen.add(key)
        row = spoken if item == spoken else f"{item} = {spoken}"
        if key not in drafted:
            print(f"{row:40} espeak-ng: no stressed e or o in the stress table's row")
            problems += 1
        elif drafted[key] != row:
            print(f"{row:40} espeak-ng: {drafted[key]}")
            problems += not explained
    for key, row in drafted.items():
        if key not in seen:
            print(f"{'(none)':40} espeak-ng: {row}")
            problems += 1
    if args.check and problems:
        print(f"{problems} rows missing, left over or differing from espeak-ng without a comment that says why")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
