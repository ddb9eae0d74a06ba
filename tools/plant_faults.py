#!/usr/bin/env python3
"""Plants one-line faults in the source, one at a time, and sees whether the tests catch them.

Each fault of the list (tools/faults.txt by default) names a source file, a piece of one of its
lines and what that piece becomes, the test targets that cover it and the tests to run. For each
fault in turn the file is changed, those targets are built in the build folder, those tests
run, and the file is put back byte for byte, whatever happens. A fault is caught when a test
fails; it survives when they all pass. The score is the share of faults caught; the survivors
are listed at the end.

    tools/plant_faults.py                       # every fault, build folder build-quick
    tools/plant_faults.py --build build-asan    # another build folder (configured already)
    tools/plant_faults.py --only wav            # the faults whose name contains "wav"
    tools/plant_faults.py --tests 'tst_voice$'  # run these tests instead of each fault's own

The list is plain text, one fault a line, fields apart by "@@":

    name @@ file @@ piece of a line @@ what it becomes @@ targets @@ tests

  name      a short name of one word, reported back
  file      the source file, from the top of the tree; "file#k" when the piece is on several
            lines: the k-th of them (from 1)
  piece     text found in exactly one line of the file (surrounding spaces do not count)
  becomes   its replacement; may be empty
  targets   the test targets to build, apart by commas
  tests     a ctest regular expression (-R) for the tests to run

Lines that are empty or start with "#" are left out.
"""

import argparse
import os
import signal
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path


@dataclass
class Fault:
    name: str
    file: str
    piece: str
    becomes: str
    targets: list
    tests: str
    line_number: int  # in the list
    occurrence: int = 0  # which of the lines holding the piece; 0: the only one


def read_faults(path):
    faults = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [f.strip() for f in line.split("@@")]
        if len(fields) != 6:
            sys.exit(f"{path}:{number}: {len(fields)} fields, 6 expected")
        name, file, piece, becomes, targets, tests = fields
        if not name or not file or not piece or not targets or not tests:
            sys.exit(f"{path}:{number}: an empty field (only the replacement may be empty)")
        occurrence = 0
        if "#" in file:
            file, k = file.rsplit("#", 1)
            if not k.isdigit() or int(k) < 1:
                sys.exit(f"{path}:{number}: '#{k}' is no line count")
            occurrence = int(k)
        faults.append(Fault(name, file, piece, becomes, [t.strip() for t in targets.split(",") if t.strip()],
                            tests, number, occurrence))
    names = [f.name for f in faults]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        sys.exit(f"{path}: names used twice: {', '.join(twice)}")
    return faults


def planted(text, fault):
    """The file's text with the fault in it, or None and why not."""
    lines = text.splitlines(keepends=True)
    found = [i for i, line in enumerate(lines) if fault.piece in line]
    if fault.occurrence:
        if len(found) < fault.occurrence:
            return None, f"the piece is on {len(found)} lines of {fault.file}, not {fault.occurrence} or more"
        i = found[fault.occurrence - 1]
    elif len(found) != 1:
        return None, f"the piece is on {len(found)} lines of {fault.file}, not one"
    else:
        i = found[0]
    lines[i] = lines[i].replace(fault.piece, fault.becomes, 1)
    return "".join(lines), None


def run(command, log, timeout):
    log.write(f"$ {' '.join(command)}\n")
    log.flush()
    try:
        done = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT, timeout=timeout)
        return done.returncode
    except subprocess.TimeoutExpired:
        log.write(f"timed out after {timeout} s\n")
        return -1


def build(args, targets, log):
    return run(["cmake", "--build", args.build, "--target", *targets], log, args.build_timeout) == 0


def test(args, regex, log):
    command = ["ctest", "--test-dir", args.build, "-R", regex, "--output-on-failure", "--timeout",
               str(args.test_timeout), "--stop-on-failure"]
    if args.jobs > 1:
        command += ["-j", str(args.jobs)]
    return run(command, log, args.test_timeout * 20)


def main():
    top = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--faults", default=str(top / "tools" / "faults.txt"), help="the list of faults")
    parser.add_argument("--source", default=str(top), help="the top of the source tree the list names files in")
    parser.add_argument("--build", default=str(top / "build-quick"), help="a configured build folder")
    parser.add_argument("--only", default="", help="only the faults whose name contains this")
    parser.add_argument("--tests", default="", help="a ctest -R expression to run instead of each fault's own")
    parser.add_argument("--jobs", type=int, default=1, help="tests run at once by ctest")
    parser.add_argument("--no-baseline", action="store_true",
                        help="skip the first run without faults (it shows the tests pass as they are)")
    parser.add_argument("--check", action="store_true", help="only check that every fault applies, build nothing")
    parser.add_argument("--log", default="", help="where the builds' and tests' output goes "
                                                  "(default: plant_faults.log in the build folder)")
    parser.add_argument("--build-timeout", type=int, default=1800)
    parser.add_argument("--test-timeout", type=int, default=600)
    args = parser.parse_args()

    source = Path(args.source)
    faults = [f for f in read_faults(args.faults) if args.only in f.name]
    if not faults:
        sys.exit("no fault to plant")

    # Every fault applies to the tree as it is, before anything is built.
    texts = {}
    broken = []
    for f in faults:
        path = source / f.file
        if not path.is_file():
            broken.append(f"{f.name}: no file {f.file}")
            continue
        texts.setdefault(f.file, path.read_bytes())
        text, why = planted(texts[f.file].decode("utf-8"), f)
        if text is None:
            broken.append(f"{f.name} (line {f.line_number}): {why}")
    if broken:
        print("Faults that do not apply:\n  " + "\n  ".join(broken))
        sys.exit(2)
    if args.check:
        print(f"{len(faults)} faults apply")
        return 0

    log_path = Path(args.log) if args.log else Path(args.build) / "plant_faults.log"
    log = open(log_path, "w", encoding="utf-8")
    print(f"output of the builds and tests: {log_path}")

    original = {}  # file -> bytes while a fault is in it

    def put_back(*_):
        for file, data in original.items():
            (source / file).write_bytes(data)
        original.clear()

    def interrupted(signum, _frame):
        put_back()
        sys.exit(128 + signum)

    signal.signal(signal.SIGINT, interrupted)
    signal.signal(signal.SIGTERM, interrupted)

    regex_of = (lambda f: args.tests) if args.tests else (lambda f: f.tests)
    if not args.no_baseline:
        targets = sorted({t for f in faults for t in f.targets})
        regex = "|".join(sorted({f"({regex_of(f)})" for f in faults}))
        print("without faults: building and running the tests ...", flush=True)
        log.write("=== without faults\n")
        if not build(args, targets, log) or test(args, regex, log) != 0:
            print(f"The tests fail without any fault: see {log_path}")
            return 2

    caught, survived, unbuilt = [], [], []
    for n, f in enumerate(faults, 1):
        path = source / f.file
        text, _ = planted(texts[f.file].decode("utf-8"), f)
        started = time.monotonic()
        log.write(f"=== {f.name}: {f.file}: '{f.piece}' -> '{f.becomes}'\n")
        try:
            original[f.file] = texts[f.file]
            path.write_bytes(text.encode("utf-8"))
            if not build(args, f.targets, log):
                unbuilt.append(f)
                verdict = "does not build"
            elif test(args, regex_of(f), log) != 0:
                caught.append(f)
                verdict = "caught"
            else:
                survived.append(f)
                verdict = "SURVIVED"
        finally:
            put_back()
        print(f"[{n}/{len(faults)}] {f.name}: {verdict} ({time.monotonic() - started:.0f} s)", flush=True)
        log.write(f"--- {f.name}: {verdict}\n")
        log.flush()

    # The tree as it was: built again, so that the build folder matches the source.
    build(args, sorted({t for f in faults for t in f.targets}), log)
    judged = len(caught) + len(survived)
    print()
    if judged:
        print(f"caught {len(caught)} of {judged} faults: {100.0 * len(caught) / judged:.1f} %")
    if unbuilt:
        print(f"{len(unbuilt)} faults did not build and are left out of the score: "
              + ", ".join(f.name for f in unbuilt))
    if survived:
        print("survivors:")
        for f in survived:
            print(f"  {f.name}: {f.file}: '{f.piece}' -> '{f.becomes}'")
    return 0 if not survived else 1


if __name__ == "__main__":
    sys.exit(main())
