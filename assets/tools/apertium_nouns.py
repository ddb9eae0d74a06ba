#!/usr/bin/env python3
"""Drafts assets/lexicon/nouns.txt, the Italian nouns with their gender and number, from
Apertium's Italian morphological analysers (Debian packages apertium-cat-ita and
apertium-spa-ita; lt-print from lttoolbox prints a compiled analyser as a list of arcs), and
from the built-in word list for its nouns that Apertium lacks.

    assets/tools/apertium_nouns.py > assets/lexicon/nouns.txt

Every path of an analyser whose analysis is a common noun (<n>) or a place name (<np><top>)
gives a line "form<TAB>genders<TAB>numbers": genders of m and f, numbers of s and p, the
union over every analysis of the form ("mf" for both, as Apertium's <mf> and <sp> say).
The first letter of each is the one the maker proposes: m and s unless a built-in word says
otherwise ("la moto", "i broccoli"). A built-in word that Apertium lacks gives its first
noun's gender and number by its article; after "l'", which says no gender, the gender of the
ending (-a feminine).
"""
import subprocess
import sys
from collections import defaultdict

import os

ANALYSERS = ["/usr/share/apertium/apertium-cat-ita/ita-cat.automorf.bin",
             "/usr/share/apertium/apertium-spa-ita/ita-spa.automorf.bin"]
WORD_LIST = os.path.join(os.path.dirname(__file__), "..", "words_i.utf8.txt")
ARTICLES = {"il": ("m", "s"), "lo": ("m", "s"), "la": ("f", "s"), "i": ("m", "p"), "gli": ("m", "p"),
            "le": ("f", "p")}
EPSILON = "ε"


def sections(text):
    """The transducers lt-print prints, one after another, separated by "--"."""
    arcs, finals = defaultdict(list), set()
    for line in text.splitlines():
        if line == "--":
            yield arcs, finals
            arcs, finals = defaultdict(list), set()
            continue
        fields = line.split("\t")
        if len(fields) >= 4:
            arcs[int(fields[0])].append((int(fields[1]), fields[2], fields[3]))
        elif fields and fields[0]:
            finals.add(int(fields[0]))
    yield arcs, finals


def noun_paths(arcs, finals):
    """(surface, analysis) for every path whose analysis carries <n> or <np>: only states from
    which such a path goes on are entered, which leaves the verbs and their clitics alone."""
    wanted = {"<n>", "<np>"}
    reverse = defaultdict(list)
    for source, out in arcs.items():
        for target, _, symbol in out:
            reverse[target].append((source, symbol))

    def backwards(starts):
        seen, stack = set(starts), list(starts)
        while stack:
            for source, _ in reverse[stack.pop()]:
                if source not in seen:
                    seen.add(source)
                    stack.append(source)
        return seen

    final_reachable = backwards(finals)
    noun_reachable = backwards({source for source, out in arcs.items()
                                for target, _, symbol in out
                                if symbol in wanted and target in final_reachable})
    # (state, surface, analysis, noun seen), depth first; a path is a word, so a loop that
    # would make it longer than any word is cut.
    stack = [(0, "", "", False)]
    while stack:
        state, surface, analysis, seen = stack.pop()
        if seen and state in finals:
            yield surface, analysis
        if len(surface) > 40 or len(analysis) > 120:
            continue
        for target, upper, lower in arcs.get(state, ()):
            now = seen or lower in wanted
            if not (target in noun_reachable or (now and target in final_reachable)):
                continue
            stack.append((target, surface + ("" if upper == EPSILON else upper),
                          analysis + ("" if lower == EPSILON else lower), now))


def builtin_nouns():
    """(noun, gender, number) of each built-in word that has an article; the gender is None
    after "l'"."""
    with open(WORD_LIST, encoding="utf-8") as lines:
        for line in lines:
            for word in line.strip().split(",")[2:]:
                if word.startswith("l'"):
                    yield word[2:].split(" ")[0], None, "s"
                elif " " in word and word.split(" ")[0] in ARTICLES:
                    gender, number = ARTICLES[word.split(" ")[0]]
                    yield word.split(" ")[1], gender, number


def main():
    genders, numbers = defaultdict(set), defaultdict(set)
    for analyser in ANALYSERS:
        text = subprocess.run(["lt-print", analyser], check=True, capture_output=True, text=True).stdout
        for arcs, finals in sections(text):
            for surface, analysis in noun_paths(arcs, finals):
                tags = analysis[analysis.find("<"):]
                if "<n>" not in tags and "<top>" not in tags:
                    continue
                if " " in surface or "+" in analysis or not surface.isalpha():
                    continue
                if "<n>" in tags and not surface.islower():
                    continue
                g = "".join(v for k, v in {"<m>": "m", "<f>": "f", "<mf>": "mf"}.items() if k in tags)
                n = "".join(v for k, v in {"<sg>": "s", "<pl>": "p", "<sp>": "sp"}.items() if k in tags)
                if g and n:
                    genders[surface].update(g)
                    numbers[surface].update(n)
    preferred = {}
    for noun, gender, number in builtin_nouns():
        if noun not in genders and noun.lower() in genders:
            noun = noun.lower()
        if gender is None:
            gender = next(iter(sorted(genders[noun])), "f" if noun.endswith("a") else "m")
        genders[noun].add(gender)
        numbers[noun].add(number)
        preferred[noun] = (gender, number)

    def ordered(letters, first):
        return "".join(sorted(letters, key=lambda letter: (letter != first, letter)))
    print("# Italian nouns and place names: form, genders (m, f), numbers (s singular, p plural).")
    print("# Drafted by assets/tools/apertium_nouns.py from Apertium's Italian analysers")
    print("# (apertium-cat-ita and apertium-spa-ita, GPL-2.0-or-later; see CREDITS.md) and the")
    print("# built-in word list.")
    for form in sorted(genders):
        gender, number = preferred.get(form, ("m", "s"))
        print(f"{form}\t{ordered(genders[form], gender)}\t{ordered(numbers[form], number)}")


if __name__ == "__main__":
    main()
