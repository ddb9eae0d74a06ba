#!/usr/bin/env python3
"""Drafts the stress table from espeak-ng's Italian rules and exception list.

Usage: espeak_stress.py WORDS_UTF8 [--table assets/voice/stress.txt [--check]]

Prints every built-in word with the vowel espeak-ng stresses in capitals, in the form of
assets/voice/stress.txt. With --table, prints only the rows where the table says otherwise,
so that each disagreement can be decided by hand and explained in the table. With --check,
exits 1 when a row differs from espeak-ng without a comment above it that begins
"# espeak-ng" and says why.

Articles, prepositions and conjunctions stay unmarked: they are said without stress.
"""

import argparse
import csv
import subprocess
import sys

FUNCTION_WORDS = {
    "il", "lo", "la", "i", "gli", "le", "un", "uno", "una", "di", "a", "da", "in", "con", "su",
    "per", "tra", "fra", "e", "o", "del", "dello", "della", "dei", "degli", "delle", "al", "allo",
    "alla", "ai", "agli", "alle", "dal", "dalla", "nel", "nella", "sul", "sulla", "col",
}

VOWEL_LETTERS = {
    "a": "a", "à": "a", "á": "a", "e": "e", "è": "e", "é": "e", "i": "i", "ì": "i", "í": "i",
    "o": "o", "ò": "o", "ó": "o", "u": "u", "ù": "u", "ú": "u",
}
# espeak-ng's IPA vowels, with the plain vowel each one writes.
IPA_VOWELS = {"a": "a", "e": "e", "ɛ": "e", "i": "i", "ɪ": "i", "o": "o", "ɔ": "o", "u": "u", "ʊ": "u"}


def espeak_ipa(word):
    out = subprocess.run(["espeak-ng", "-v", "it", "-q", "--ipa", word],
                         capture_output=True, text=True, check=True)
    return out.stdout.strip()


def ipa_stress(ipa):
    """The stressed vowel and the numbers of vowel sounds before and after it, or None."""
    mark = ipa.rfind("ˈ")
    vowel, before, after = None, 0, 0
    previous_vowel = False
    for i, ch in enumerate(ipa):
        if ch in IPA_VOWELS:
            # The second half of a falling diphthong (aʊ, aɪ) is no syllable of its own.
            if not (previous_vowel and ch in "ʊɪ"):
                if i < mark:
                    before += 1
                elif vowel is None:
                    vowel = IPA_VOWELS[ch]
                else:
                    after += 1
            previous_vowel = True
        elif ch not in "ːˌˈ":
            previous_vowel = False
    return (vowel, before, after) if mark >= 0 and vowel else None


def is_vowel(word, i):
    return 0 <= i < len(word) and word[i].lower() in VOWEL_LETTERS


def vowel_range(word, indices):
    """The fewest and most vowel sounds among the letters at indices: an i or u next to
    another vowel may glide (piano, figlio, causa) rather than make a syllable."""
    low = high = 0
    for i in indices:
        v = VOWEL_LETTERS.get(word[i].lower())
        if not v:
            continue
        high += 1
        if not (v in "iu" and (is_vowel(word, i + 1) or is_vowel(word, i - 1))):
            low += 1
    return low, high


def mark(word):
    """The word with the vowel espeak-ng stresses in capitals, or with "?" when none fits."""
    stress = ipa_stress(espeak_ipa(word))
    if stress is None:
        return word + "?"
    vowel, before, after = stress

    def fits(i):
        low, high = vowel_range(word, range(i))
        low_after, high_after = vowel_range(word, range(i + 1, len(word)))
        return (VOWEL_LETTERS.get(word[i].lower()) == vowel and low <= before <= high
                and low_after <= after <= high_after)

    found = [i for i in range(len(word)) if fits(i)]
    if not found:
        return word + "?"
    # Of two letters that fit (figlio), the one not gliding into the next vowel.
    plain = [i for i in found if not is_vowel(word, i + 1)]
    i = (plain or found)[-1]
    return word[:i] + word[i].upper() + word[i + 1:]


def mark_item(item):
    words = [part for word in item.split(" ") for part in word.split("-")]
    # Said alone, a word that is otherwise unstressed ("su", "l'una") carries the stress.
    alone = all(w.rpartition("'")[2].lower() in FUNCTION_WORDS for w in words)
    out = []
    for word in item.split(" "):
        parts = []
        for part in word.split("-"):
            elided, apostrophe, rest = part.rpartition("'")
            if not rest or (rest.lower() in FUNCTION_WORDS and not alone):
                parts.append(part)
            else:
                parts.append(elided + apostrophe + mark(rest))
        out.append("-".join(parts))
    return " ".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("words")
    parser.add_argument("--table")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    with open(args.words, encoding="utf-8", newline="") as f:
        items = [w for row in csv.reader(f) if len(row) == 11 for w in row[2:]]
    table = {}
    explained = set()  # rows with a comment on the disagreement just above them
    if args.table:
        with open(args.table, encoding="utf-8") as f:
            comment = False
            for raw in f:
                line = raw.split("#", 1)[0].strip()
                if line:
                    item, _, spoken = line.partition("=")
                    table[item.strip().lower()] = (spoken or item).strip()
                    if comment:
                        explained.add(item.strip().lower())
                comment = raw.startswith("# espeak-ng")
    unexplained = 0
    for item in items:
        spoken = table.get(item.lower(), item)
        # A word with a spelling of its own for the voice is marked in that spelling.
        marked = mark_item(spoken.lower() if spoken.lower() != item.lower() else item)
        if not args.table:
            print(marked)
        elif table.get(item.lower()) != marked:
            print(f"{table.get(item.lower(), '(none)'):40} espeak-ng: {marked}")
            unexplained += item.lower() not in explained
    if args.check and unexplained:
        print(f"{unexplained} rows differ from espeak-ng without a comment that says why")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
