#!/usr/bin/env python3
"""examples.py fails where it should: on an example the table lacks, on a table entry no
document shows, and on a program that breaks an example's promise.

    examples_mutated.py <source folder> <table> <voxtane-gen>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root, table, program = sys.argv[1:]
work = tempfile.mkdtemp()
failures = 0


def expect_failure(name, expected, folder=root, table_path=table, program_path=program):
    global failures
    result = subprocess.run([sys.executable, os.path.join(here, "examples.py"), "linux", folder, table_path,
                             program_path], capture_output=True, text=True)
    if result.returncode == 1 and expected in result.stdout:
        print(f"PASS: {name}")
    else:
        failures += 1
        print(f"FAIL: {name}: status {result.returncode}, no {expected!r} in:\n{result.stdout}{result.stderr}")


# A README whose example changed while the table did not.
changed = os.path.join(work, "changed")
shutil.copytree(os.path.join(root, "docs"), os.path.join(changed, "docs"), ignore=shutil.ignore_patterns("*.png"))
for name in ("README.md", "README.ja.md", "CHANGELOG.md"):
    shutil.copy(os.path.join(root, name), changed)
with open(os.path.join(changed, "README.md"), encoding="utf-8") as f:
    text = f.read()
with open(os.path.join(changed, "README.md"), "w", encoding="utf-8") as f:
    f.write(text.replace("voxtane-gen -l 20 -n 5 ", "voxtane-gen -l 20 -n 6 ", 1))
expect_failure("an example missing from the table", "'voxtane-gen -l 20 -n 6' is not in the table", folder=changed)

# A table entry for an example that is gone.
with open(table, encoding="utf-8") as f:
    entries = json.load(f)
entries["voxtane-gen -l 99"] = {"lines": 10, "line": "[0-9A-Za-z]{99}"}
stale = os.path.join(work, "stale.json")
with open(stale, "w", encoding="utf-8") as f:
    json.dump(entries, f)
expect_failure("a stale table entry", "the table's 'voxtane-gen -l 99' is an example no document shows",
               table_path=stale)

# A program that loses --exclude=, as a shell that dropped the value would make it: the
# symbols stay excluded, so --each-class cannot put one in every string.
wrapper = os.path.join(work, "voxtane-gen")
with open(wrapper, "w", encoding="utf-8") as f:
    f.write('#!/bin/sh\nfor a; do shift; [ "$a" = --exclude= ] || set -- "$@" "$a"; done\n'
            f'exec "{os.path.abspath(program)}" "$@"\n')
os.chmod(wrapper, 0o755)
expect_failure("a promise the program breaks", "holds no symbol", program_path=wrapper)

shutil.rmtree(work)
print(f"{failures} failed")
sys.exit(1 if failures else 0)
