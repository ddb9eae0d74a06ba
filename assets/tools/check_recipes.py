#!/usr/bin/env python3
"""Checks the picture recipes in assets/topics against the topic file and the
installed emoji sources.

Usage: check_recipes.py [--emoji DIR] [--art DIR] [--words FILE] [--topics DIR]

  --emoji   the node_modules folder holding fluentui-emoji and openmoji
            (default: node_modules at the top of the repository)
  --art     the project's own drawings (default: assets/art)
  --words   the topic file (default: assets/words_i.txt)
  --topics  the recipe folder (default: assets/topics)

For every topic of the word file there must be <folder>.txt with exactly one
line per word number 0..8, each in the recipe format:

    <n> <verb> <arguments...> [bg #RRGGBB]

and every emoji it names must exist: a Fluent name resolves as the generator
resolves it (lower case, blanks and hyphens to one hyphen, other marks
dropped, "-default" tried for people), an OpenMoji code "om:XXXX" names
color/svg/XXXX.svg, a drawing "art:name" names <art>/name.svg. A recipe file
must also begin with a comment that names its nine words in order, so that a
reader sees what each line is for.

Exits 0 when all is well; otherwise prints file:line: problem and exits 1.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_words import read_items  # noqa: E402

SHAPES = ("circle square triangle rectangle oval star heart diamond cube sphere "
          "cone cylinder pyramid hexagon pentagon cross crescent arrow").split()
ARROWS = ("up down left right up-left up-right down-left down-right straight back "
          "turn-left turn-right").split()
COMPASS = "N S E W NE NW SE SW".split()
PLACES = "on under in beside in-front behind between above next-to out".split()
WHOLES = {
    "car": "wheel door steering-wheel boot bonnet headlight windscreen seat engine".split(),
    "body": "arm leg hand foot knee shoulder back belly finger".split(),
    "head": "eye ear nose mouth hair teeth chin cheek forehead".split(),
    "family": ("mother father sister brother grandmother grandfather son daughter "
               "baby uncle aunt cousin").split(),
    "house": "door window roof chimney garden garage wall balcony stairs".split(),
}
COLOUR = re.compile(r"^#[0-9A-Fa-f]{6}$")
ART_NAME = re.compile(r"^art:[a-z0-9]+(?:-[a-z0-9]+)*$")
OM_CODE = re.compile(r"^om:([0-9A-F]{4,6}(?:-[0-9A-F]{4,6})*)$")


def tokenize(line):
    """Splits a line into (text, quoted) pairs; a quoted word may hold blanks."""
    out, i, n = [], 0, len(line)
    while i < n:
        if line[i].isspace():
            i += 1
            continue
        if line[i] == '"':
            j = line.find('"', i + 1)
            if j < 0:
                raise ValueError("unterminated quote")
            out.append((line[i + 1:j], True))
            i = j + 1
        else:
            j = i
            while j < n and not line[j].isspace():
                j += 1
            out.append((line[i:j], False))
            i = j
    return out


def fluent_stem(name):
    stem = ""
    for c in name.lower():
        if c in " -_":
            if stem and not stem.endswith("-"):
                stem += "-"
        elif "a" <= c <= "z" or "0" <= c <= "9":
            stem += c
    return stem.rstrip("-")


class EmojiSource:
    def __init__(self, root: Path, art: Path):
        self.art = art
        self.fluent = root / "fluentui-emoji" / "icons" / "flat"
        self.openmoji = root / "openmoji" / "color" / "svg"
        if not self.fluent.is_dir() or not self.openmoji.is_dir():
            raise SystemExit("emoji sources not found under %s (npm ci first)" % root)

    def exists(self, name):
        m = OM_CODE.match(name)
        if name.startswith("art:"):
            return bool(ART_NAME.match(name)) and (self.art / (name[4:] + ".svg")).is_file()
        if name.startswith("om:"):
            return bool(m) and (self.openmoji / (m.group(1) + ".svg")).is_file()
        stem = fluent_stem(name)
        return any((self.fluent / (s + ".svg")).is_file() for s in (stem, stem + "-default"))


def check_line(tokens, emoji: EmojiSource):
    """Returns a list of problems with one recipe line (number already removed)."""
    if len(tokens) >= 2 and tokens[-2] == ("bg", False):
        if not COLOUR.match(tokens[-1][0]):
            return ["bad background colour %r" % tokens[-1][0]]
        tokens = tokens[:-2]
    if not tokens:
        return ["no verb"]
    verb, args = tokens[0][0], tokens[1:]
    words = [a for a, _ in args]
    names = []
    problems = []

    def want(count):
        if len(args) != count:
            problems.append("%s takes %d argument(s), got %d" % (verb, count, len(args)))
            return False
        return True

    if verb == "emoji":
        if want(1):
            names = [args[0]]
    elif verb == "swatch":
        if want(1) and not COLOUR.match(words[0]):
            problems.append("bad colour %r" % words[0])
    elif verb == "shape":
        if want(2):
            if words[0] not in SHAPES:
                problems.append("unknown shape %r" % words[0])
            if not COLOUR.match(words[1]):
                problems.append("bad colour %r" % words[1])
    elif verb == "count":
        if want(2):
            if not words[0].isdigit() or not 1 <= int(words[0]) <= 20:
                problems.append("count must be 1..20")
            names = [args[1]]
    elif verb == "numeral":
        if want(1) and not words[0].isdigit():
            problems.append("numeral takes digits only")
    elif verb == "clock":
        if len(args) not in (1, 2):
            problems.append("clock takes hh:mm and an optional emoji, got %d argument(s)" % len(args))
        else:
            m = re.match(r"^(\d\d):(\d\d)$", words[0])
            if not m or int(m.group(1)) > 23 or int(m.group(2)) > 59:
                problems.append("clock takes hh:mm")
            names = args[1:]
    elif verb == "calendar":
        if want(1) and (not words[0].isdigit() or not 1 <= int(words[0]) <= 12):
            problems.append("calendar takes a month 1..12")
    elif verb == "arrow":
        if want(1) and words[0] not in ARROWS:
            problems.append("unknown arrow %r" % words[0])
    elif verb == "compass":
        if want(1) and words[0] not in COMPASS:
            problems.append("unknown compass point %r" % words[0])
    elif verb == "place":
        if want(2):
            if words[0] not in PLACES:
                problems.append("unknown place %r" % words[0])
            names = [args[1]]
    elif verb == "badge":
        if want(2):
            names = list(args)
    elif verb == "highlight":
        if want(2):
            if words[0] not in WHOLES:
                problems.append("unknown whole %r" % words[0])
            elif words[1] not in WHOLES[words[0]]:
                problems.append("%r is no part of %s" % (words[1], words[0]))
    elif verb == "pair":
        if want(3):
            names = list(args[:2])
            if words[2] not in ("left", "right"):
                problems.append("pair marks left or right")
    elif verb == "shop":
        if want(2):
            names = [args[0]]
            if not COLOUR.match(words[1]):
                problems.append("shop takes an awning colour #RRGGBB")
    elif verb == "scene":
        if not 2 <= len(args) <= 3:
            problems.append("scene takes two or three emoji")
        names = list(args)
    else:
        problems.append("unknown verb %r" % verb)

    for text, quoted in names:
        if not quoted:
            problems.append("emoji name %r must be in double quotes" % text)
        elif not emoji.exists(text):
            problems.append("no emoji %r in the installed sources" % text)
    return problems


def check_topic(path: Path, title, words, emoji):
    problems = []
    if not path.is_file():
        return ["%s: missing (topic %s)" % (path, title)]
    text = path.read_text("utf-8")
    seen = {}
    first_comment = None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line:
            continue
        if line.startswith("#"):
            if first_comment is None:
                first_comment = line
            continue
        where = "%s:%d" % (path, lineno)
        try:
            tokens = tokenize(line)
        except ValueError as e:
            problems.append("%s: %s" % (where, e))
            continue
        num = tokens[0][0]
        if not num.isdigit() or not 0 <= int(num) <= 8:
            problems.append("%s: a line starts with its word number 0..8" % where)
            continue
        if int(num) in seen:
            problems.append("%s: word %s already on line %d" % (where, num, seen[int(num)]))
        seen[int(num)] = lineno
        problems += ["%s: %s" % (where, p) for p in check_line(tokens[1:], emoji)]
    for n in range(9):
        if n not in seen:
            problems.append("%s: no line for word %d (%s)" % (path, n, words[n]))
    if first_comment is None or title not in first_comment or \
            any(w not in first_comment for w in words):
        problems.append("%s: the first comment should name the title and the nine words" % path)
    return problems


def main(argv):
    repo = Path(__file__).resolve().parent.parent.parent
    opts = {"--emoji": repo / "node_modules", "--art": repo / "assets" / "art", "--words": repo / "assets" / "words_i.txt",
            "--topics": repo / "assets" / "topics"}
    args = list(argv)
    while args:
        key = args.pop(0)
        if key not in opts or not args:
            print(__doc__)
            return 2
        opts[key] = Path(args.pop(0))
    emoji = EmojiSource(opts["--emoji"], opts["--art"])
    items = read_items(opts["--words"].read_bytes())
    problems = []
    folders = set()
    for k in range(0, len(items) - 10, 11):
        title, folder, words = items[k], items[k + 1], items[k + 2:k + 11]
        folders.add(folder)
        problems += check_topic(opts["--topics"] / (folder + ".txt"), title, words, emoji)
    for extra in sorted(opts["--topics"].glob("*.txt")):
        if extra.stem not in folders:
            problems.append("%s: no topic uses this folder" % extra)
    for p in problems:
        print(p)
    if not problems:
        print("%d recipe files OK" % len(folders))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
