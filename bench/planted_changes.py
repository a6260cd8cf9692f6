#!/usr/bin/env python3
"""How many careless row edits does the test suite catch?

Each entry of bench/planted_changes.txt is one small edit of a row (an entry,
an order, an access, a class, a bound, a text character ...). For each entry,
on a clean work tree, this script
  1. applies it (the old text must occur exactly once in its file),
  2. rebuilds incrementally,
  3. checks that a host sees it: `ddhost dump --lang all`, `ddhost info` and
     four transcripts of every method (default answers, --abort-after 1,
     --no-abort, --answer 1 three times) are compared with those of the
     unplanted build; an edit that changes none of them is "invisible" and
     says nothing about the tests,
  4. runs the whole test suite: "caught" when a test fails (or the build
     does), "missed" otherwise,
  5. puts the file back, whatever happens.
At the end the build is brought back in line with the tree.

Run it after a build; paths in the sample and --build are from the top of the
tree:

    python3 bench/planted_changes.py --build build --jobs 4 --results planted.txt
    python3 bench/planted_changes.py --only ai-default-fsafe-type tab-text-bad-device
    python3 bench/planted_changes.py --check      # only parse and locate every entry

Entry format: blocks separated by blank lines, one "key: value" per line
(id, kind, file, old, new, note); "#" starts a comment line. In old and new,
"\\n" is a line break and "\\\\" a backslash; any other backslash is literal,
so source escapes such as \\xFC are written as they stand.
"""

import argparse
import concurrent.futures
import json
import re
import signal
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SAMPLE = ROOT / "bench" / "planted_changes.txt"
FIELDS = ("id", "kind", "file", "old", "new", "note")
ROW_FOLDERS = ("items/physical", "items/analog_input", "items/transducer", "items/linearisation",
               "menus/device", "menus/host", "relations", "tables")
RUN_VARIANTS = ([], ["--abort-after", "1"], ["--no-abort"], ["--answer", "1"] * 3)


def unescape(text):
    return re.sub(r"\\([n\\])", lambda m: "\n" if m.group(1) == "n" else "\\", text)


def read_sample(path):
    plants, block = [], {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines() + [""], 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if block:
                missing = [f for f in FIELDS if f not in block]
                if missing:
                    sys.exit(f"{path}:{number}: entry {block.get('id', '?')} lacks {', '.join(missing)}")
                plants.append(block)
                block = {}
            continue
        key, sep, value = line.partition(":")
        if not sep or key not in FIELDS:
            sys.exit(f"{path}:{number}: expected one of {', '.join(FIELDS)}, got {line!r}")
        block[key] = unescape(value[1:] if value.startswith(" ") else value)
    ids = [p["id"] for p in plants]
    duplicates = sorted({i for i in ids if ids.count(i) > 1})
    if duplicates:
        sys.exit(f"{path}: duplicate ids {', '.join(duplicates)}")
    return plants


def folder_of(plant):
    for folder in ROW_FOLDERS:
        if plant["file"].startswith(folder + "/"):
            return folder
    return Path(plant["file"]).parent.as_posix()


def planted_text(plant):
    """The file's text with the plant applied; fails unless old occurs exactly once."""
    path = ROOT / plant["file"]
    if not path.is_file():
        sys.exit(f"{plant['id']}: no file {plant['file']}")
    text = path.read_bytes().decode("latin-1")  # bytes as they stand, whatever the encoding
    count = text.count(plant["old"])
    if count != 1:
        sys.exit(f"{plant['id']}: the old text occurs {count} times in {plant['file']}, not once")
    return text.replace(plant["old"], plant["new"])


def run(command, timeout=None):
    return subprocess.run(command, cwd=ROOT, capture_output=True, text=True, errors="replace", timeout=timeout)


def build(build_dir, jobs):
    return run(["cmake", "--build", build_dir, "-j", str(jobs)]).returncode == 0


def host_view(build_dir, methods, jobs):
    """Everything the comparison looks at, keyed by the ddhost command line."""
    ddhost = str(Path(build_dir) / "bin" / "ddhost")
    commands = [["dump", "--lang", "all"], ["info"]]
    commands += [["run", m] + variant for m in methods for variant in RUN_VARIANTS]

    def one(args):
        try:
            r = run([ddhost] + args, timeout=120)
            return " ".join(args), (r.returncode, r.stdout, r.stderr)
        except subprocess.TimeoutExpired:
            return " ".join(args), ("timeout",)

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(pool.map(one, commands))


def method_names(dump_output):
    return [item["name"] for item in json.loads(dump_output)["items"] if item["kind"] == "method"]


def failing_tests(build_dir, jobs):
    """The names of the failing tests; None when every test passes."""
    r = run(["ctest", "--test-dir", build_dir, "-j", str(jobs)])
    if r.returncode == 0:
        return None
    names = re.findall(r"^\s*\d+ - (\S+) \(", r.stdout.split("The following tests FAILED:")[-1], re.M)
    return names or [f"ctest exit {r.returncode}"]


def measure(plant, args, baseline, methods):
    """(visible, caught, failing) for one plant; the file is always put back."""
    path = ROOT / plant["file"]
    if run(["git", "diff", "--quiet", "--", plant["file"]]).returncode != 0:
        sys.exit(f"{plant['id']}: {plant['file']} has changes of its own")
    original = path.read_bytes()
    try:
        path.write_bytes(planted_text(plant).encode("latin-1"))
        if not build(args.build, args.jobs):
            return "-", True, ["build failed"]
        view = host_view(args.build, methods, args.jobs)
        visible = "yes" if view != baseline else "NO"
        failing = failing_tests(args.build, args.jobs)
        return visible, failing is not None, failing or []
    finally:
        path.write_bytes(original)


HEADER = f"{'id':34} {'folder':20} {'kind':13} {'visible':7} {'result':6}  failing tests"


def row(result):
    plant, visible, caught, failing = result
    return (f"{plant['id']:34} {folder_of(plant):20} {plant['kind']:13} {visible:7} "
            f"{'caught' if caught else 'missed':6}  {' '.join(failing)}").rstrip()


def table(results):
    lines = [HEADER] + [row(r) for r in results]
    lines += ["", f"{'folder':20} {'planted':>7} {'visible':>7} {'caught':>7} {'missed':>7}"]
    seen = {folder_of(r[0]) for r in results}
    folders = [f for f in ROW_FOLDERS if f in seen] + sorted(seen - set(ROW_FOLDERS))
    for name, rows in [(f, [r for r in results if folder_of(r[0]) == f]) for f in folders] + [("total", results)]:
        caught = sum(1 for r in rows if r[2])
        visible = sum(1 for r in rows if r[1] == "yes")
        lines.append(f"{name:20} {len(rows):7} {visible:7} {caught:7} {len(rows) - caught:7}")
    missed = [r[0] for r in results if not r[2]]
    if missed:
        lines += ["", "missed:"] + [f"  {p['id']}: {p['note']}" for p in missed]
    invisible = [r[0]["id"] for r in results if r[1] == "NO"]
    if invisible:
        lines += ["", "invisible (replace them in the sample): " + " ".join(invisible)]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build", help="build directory, from the top of the tree (default: build)")
    parser.add_argument("--jobs", type=int, default=4, help="parallel jobs for build, hosts and ctest")
    parser.add_argument("--only", nargs="+", metavar="ID", help="measure only these plants")
    parser.add_argument("--results", help="also write the table to this file")
    parser.add_argument("--check", action="store_true", help="only check that every plant applies")
    args = parser.parse_args()

    plants = read_sample(SAMPLE)
    if args.only:
        unknown = set(args.only) - {p["id"] for p in plants}
        if unknown:
            sys.exit(f"unknown plant ids: {' '.join(sorted(unknown))}")
        plants = [p for p in plants if p["id"] in args.only]
    for plant in plants:
        planted_text(plant)
    if args.check:
        print(f"{len(plants)} plants apply")
        return
    if run(["git", "status", "--porcelain", "--untracked-files=no"]).stdout.strip():
        sys.exit("the work tree has changes: commit or stash them first")

    # Ctrl-C and a kill both unwind through the finally clauses below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    if not build(args.build, args.jobs):
        sys.exit("the unplanted tree does not build")
    if failing_tests(args.build, args.jobs) is not None:
        sys.exit("the unplanted tree fails tests: nothing to measure")
    dump = host_view(args.build, [], args.jobs)["dump --lang all"][1]
    methods = method_names(dump)
    baseline = host_view(args.build, methods, args.jobs)
    print(f"{len(plants)} plants; baseline: {len(baseline)} host outputs ({len(methods)} methods)", flush=True)
    print(HEADER, flush=True)

    results = []
    try:
        for plant in plants:
            visible, caught, failing = measure(plant, args, baseline, methods)
            results.append((plant, visible, caught, failing))
            print(row(results[-1]), flush=True)
    finally:
        build(args.build, args.jobs)
    report = table(results)
    print()
    print(report, end="")
    if args.results:
        Path(args.results).write_text(report, encoding="utf-8")


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit("interrupted")
