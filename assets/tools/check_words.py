#!/usr/bin/env python3
"""Checks the built-in topic file words_i.txt.

Usage: check_words.py [path/to/words_i.txt] [--master path/to/words_i.utf8.txt]

The file is read the way the program reads it (Windows-1252; an item ends at a
comma or at the end of a line; an item in double quotes may hold commas) and
checked for what the games rely on and what a learner must be able to trust:

  * the 79 topic titles, each exactly once, spelt as the topic chooser shows them;
  * eleven items per record: title, folder, nine words;
  * folders short, ASCII lower case, unique;
  * nine different words per topic, each at most 25 characters, no word twice
    within a group of numbered topics (the five trades, the four clothes, ...);
  * definite articles that agree with the sound that follows them
    (l' before a vowel, lo/gli before s + consonant, z, gn, ps, x, y ...);
  * the plain apostrophe (code 39), and some accented and apostrophed words
    across the set, which the letter games need;
  * the file reads back unchanged through Windows-1252, and matches its UTF-8
    master when one is given.

Exits 0 when every check passes; otherwise prints one line per problem and
exits 1. Words repeated across unrelated topics are reported as notes only.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

TITLES = [
    "Gli animali domestici", "La frutta (1)", "La frutta (2)", "La verdura (1)",
    "La verdura (2)", "La fattoria", "Gli animali giovani", "I numeri 1-9",
    "I numeri 10-18", "I numeri 20-100", "Lo zoo (1)", "Lo zoo (2)", "I paesi",
    "La tavola", "I colori", "Gli indumenti (1)", "Le forme", "Gli indumenti (2)",
    "Gli indumenti (3)", "Gli indumenti (4)", "Lo Sport (1)", "Lo Sport (2)",
    "Il trasporto", "I veicoli", "Le bevande", "Il cibo", "Lo Spuntino",
    "I mobili", "La casa (dentro)", "La casa (fuori)",
    "La casa (gli utensili 1)", "La casa (gli utensili 2)", "La cucina",
    "La camera da bagno", "La famiglia", "Gli arnesi", "La scuola",
    "La stanza dei bambini", "Le professioni (4)", "La musica (gruppo)",
    "La musica (orchestra)", "L'ufficio", "Il Tempo Libero (1)",
    "Il Tempo Libero (2)", "Le professioni (1)", "Le professioni (2)",
    "Le professioni (3)", "Le professioni (5)", "Gli accessori", "Il giardino",
    "Il Paesaggio", "Il computer", "Le materie di scuola", "Viaggiare",
    "Che tempo fa?", "I posti", "L'anno", "L'orrore", "Aggettivi (1)",
    "Aggettivi (2)", "Aggettivi (3)", "I negozi", "Gli Uccelli", "Il corpo",
    "La testa", "I fiori", "Le posizioni", "I mesi", "I verbi (a casa)",
    "Le Direzioni", "I contenitori", "La macchina", "Le malattie", "I verbi (1)",
    "I verbi (2)", "I verbi (3)", "I verbi (giocare)", "L'orario", "l'Italia",
]

# Numbered topics that together must never repeat a word.
GROUPS = {
    "frutta": ["La frutta (1)", "La frutta (2)"],
    "verdura": ["La verdura (1)", "La verdura (2)"],
    "zoo": ["Lo zoo (1)", "Lo zoo (2)"],
    "indumenti": ["Gli indumenti (%d)" % i for i in range(1, 5)],
    "sport": ["Lo Sport (1)", "Lo Sport (2)"],
    "utensili": ["La casa (gli utensili 1)", "La casa (gli utensili 2)"],
    "tempo libero": ["Il Tempo Libero (1)", "Il Tempo Libero (2)"],
    "professioni": ["Le professioni (%d)" % i for i in range(1, 6)],
    "aggettivi": ["Aggettivi (%d)" % i for i in range(1, 4)],
    "verbi": ["I verbi (1)", "I verbi (2)", "I verbi (3)",
              "I verbi (a casa)", "I verbi (giocare)"],
    "casa": ["La casa (dentro)", "La casa (fuori)"],
    "musica": ["La musica (gruppo)", "La musica (orchestra)"],
}

# Topics whose words are not nouns with an article (numbers, colours,
# adjectives, verbs, months, prepositions); directions and clock times mix both.
NO_ARTICLE = {
    "I numeri 1-9", "I numeri 10-18", "I numeri 20-100", "I colori",
    "Aggettivi (1)", "Aggettivi (2)", "Aggettivi (3)", "I verbi (a casa)",
    "I verbi (1)", "I verbi (2)", "I verbi (3)", "I verbi (giocare)",
    "Le posizioni", "I mesi",
}
MIXED = {"Le Direzioni", "L'orario"}

FIXED_WORDS = {
    "I numeri 1-9": "uno due tre quattro cinque sei sette otto nove".split(),
    "I numeri 10-18": ("dieci undici dodici tredici quattordici quindici "
                       "sedici diciassette diciotto").split(),
    "I numeri 20-100": ("venti trenta quaranta cinquanta sessanta settanta "
                        "ottanta novanta cento").split(),
}
MONTHS = set(("gennaio febbraio marzo aprile maggio giugno luglio agosto "
              "settembre ottobre novembre dicembre").split())

VOWELS = "aeiouàèéìíòóùú"
LETTERS = "a-zA-Zàèéìíòóùú"
WORD_RE = re.compile(r"^[%s0-9](?:[%s0-9' -]*[%s0-9])?$" % (LETTERS, LETTERS, LETTERS))
FOLDER_RE = re.compile(r"^[a-z][a-z0-9]{1,11}$")


def read_items(raw: bytes):
    """Items as the program reads them: comma or end of line ends an item,
    blanks before an item are skipped, double quotes keep commas inside."""
    text = raw.decode("cp1252")
    items, i, n = [], 0, len(text)
    while i < n:
        while i < n and text[i] == " ":
            i += 1
        if i < n and text[i] == '"':
            j = text.find('"', i + 1)
            if j < 0:
                raise ValueError("unclosed quote near item %d" % len(items))
            items.append(text[i + 1:j])
            i = j + 1
            while i < n and text[i] not in ",\r\n":
                i += 1
        else:
            j = i
            while j < n and text[j] not in ",\r\n":
                j += 1
            items.append(text[i:j])
            i = j
        if i < n and text[i] == ",":
            i += 1
        elif i < n and text[i] == "\r":
            i += 2 if text[i:i + 2] == "\r\n" else 1
        elif i < n and text[i] == "\n":
            i += 1
    return items


def needs_lo(noun: str) -> bool:
    """True when the masculine article before this noun is lo / gli."""
    w = noun.lower()
    if w[:1] in ("z", "x", "y"):
        return True
    if w.startswith(("gn", "ps", "pn")):
        return True
    return w[:1] == "s" and len(w) > 1 and w[1] not in VOWELS


def article_problem(word: str):
    """Returns a description of a wrong article, or None."""
    if word.startswith("l'"):
        rest = word[2:]
        if not rest or rest[0].lower() not in VOWELS + "h":
            return "l' before a consonant"
        return None
    art, _, rest = word.partition(" ")
    if not rest:
        return "no article"
    first = rest[0].lower()
    vowel = first in VOWELS
    if art == "il" or art == "i":
        if vowel:
            return "%s before a vowel (l'/gli)" % art
        if needs_lo(rest):
            return "%s before %s (lo/gli)" % (art, rest[:2])
    elif art == "lo":
        if vowel:
            return "lo before a vowel (l')"
        if not needs_lo(rest):
            return "lo before %s (il)" % rest[:2]
    elif art == "gli":
        if not vowel and not needs_lo(rest):
            return "gli before %s (i)" % rest[:2]
    elif art == "la":
        if vowel:
            return "la before a vowel (l')"
    elif art == "le":
        pass
    else:
        return "no article"
    return None


def check(path: Path, master: Path = None):
    problems, notes = [], []
    raw = path.read_bytes()
    try:
        text = raw.decode("cp1252")
    except UnicodeDecodeError as e:
        return ["not Windows-1252: %s" % e], notes
    if text.encode("cp1252") != raw:
        problems.append("does not read back unchanged through Windows-1252")
    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append("starts with a UTF-8 byte order mark")
    if "\u2019" in text or "\x92" in text:
        problems.append("uses a typographic apostrophe; write code 39")
    lines = [l for l in re.split(r"\r\n|\n|\r", text) if l != ""]
    if master is not None:
        mlines = [l for l in master.read_text("utf-8").splitlines() if l != ""]
        if mlines != lines:
            problems.append("differs from its UTF-8 master %s; run make_words.sh" % master)

    items = read_items(raw)
    while items and items[-1] == "":
        items.pop()
    if len(items) % 11:
        problems.append("%d items, not a multiple of 11" % len(items))
    records = [items[k:k + 11] for k in range(0, len(items) - len(items) % 11, 11)]
    if len(lines) != len(records):
        problems.append("%d lines for %d records: one record per line" % (len(lines), len(records)))

    by_title, folders = {}, {}
    for rec in records:
        title, folder, words = rec[0], rec[1], rec[2:]
        if title in by_title:
            problems.append("title twice: %r" % title)
        by_title[title] = words
        if title not in TITLES:
            problems.append("unknown title %r" % title)
        if not FOLDER_RE.match(folder):
            problems.append("%s: folder %r is not short ASCII lower case" % (title, folder))
        if folder in folders:
            problems.append("%s: folder %r also used by %s" % (title, folder, folders[folder]))
        folders[folder] = title
        if len(set(words)) != 9:
            problems.append("%s: a word appears twice" % title)
        for w in words:
            where = "%s: %r" % (title, w)
            if not w:
                problems.append(where + " is empty")
                continue
            if len(w) > 25:
                problems.append(where + " is longer than 25 characters")
            if not WORD_RE.match(w) or "  " in w:
                problems.append(where + " has unexpected characters or blanks")
            if title in NO_ARTICLE:
                if title != "Le posizioni" and re.match(r"^(il|lo|la|i|gli|le) |^l'", w):
                    problems.append(where + " should have no article")
                continue
            if title in MIXED and not re.match(r"^(il|lo|la|i|gli|le) |^l'", w):
                continue
            p = article_problem(w)
            if p:
                problems.append("%s: %s" % (where, p))
        if title in FIXED_WORDS and words != FIXED_WORDS[title]:
            problems.append("%s: expected %s" % (title, " ".join(FIXED_WORDS[title])))
        if title == "I mesi" and not set(words) <= MONTHS:
            problems.append("I mesi: %s" % sorted(set(words) - MONTHS))

    for t in TITLES:
        if t not in by_title:
            problems.append("missing title %r" % t)

    for name, titles in GROUPS.items():
        seen = {}
        for t in titles:
            for w in by_title.get(t, []):
                if w in seen and seen[w] != t:
                    problems.append("group %s: %r in %s and %s" % (name, w, seen[w], t))
                seen[w] = t

    everywhere = defaultdict(list)
    for t, words in by_title.items():
        for w in words:
            everywhere[w].append(t)
    for w, ts in sorted(everywhere.items()):
        if len(ts) > 1:
            notes.append("note: %r appears in %s" % (w, ", ".join(ts)))

    all_words = [w for ws in by_title.values() for w in ws]
    if not any(re.search("[àèéìíòóùú]", w) for w in all_words):
        problems.append("no word with an accent in the whole set")
    if not any("'" in w for w in all_words):
        problems.append("no word with an apostrophe in the whole set")
    return problems, notes


def main(argv):
    here = Path(__file__).resolve().parent.parent
    path, master = here / "words_i.txt", None
    args = list(argv)
    if "--master" in args:
        k = args.index("--master")
        master = Path(args[k + 1])
        del args[k:k + 2]
    if args:
        path = Path(args[0])
    problems, notes = check(path, master)
    for n in notes:
        print(n)
    for p in problems:
        print("%s: %s" % (path, p))
    if not problems:
        print("%s: 79 topics OK" % path)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
