#!/usr/bin/env python3
"""The documents hold together: every relative link, image and in-page anchor of every
Markdown file resolves; every option that voxtane-gen --help lists appears in each of its
manual pages; every test a document names beside a claim (a `tests/...` or `bench/...` file,
then the test's name in double quotes) exists; and CHANGELOG.md's newest release is the one
the metainfo and the Debian changelog name.

    check_docs.py <source folder> <voxtane-gen> <metainfo> <changelog.Debian> <page>...
"""
import functools
import os
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

failures = 0


def fail(message):
    global failures
    failures += 1
    print(f"FAIL: {message}")


def passed(message):
    print(f"PASS: {message}")


# Markdown ------------------------------------------------------------------------------

def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        # Build folders (and what they unpacked) are not documents of the project.
        subfolders[:] = sorted(d for d in subfolders if not d.startswith(".")
                               and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def outside_fences(text):
    """The lines outside fenced code blocks."""
    fence = None
    for line in text.split("\n"):
        marker = re.match(r"\s*(```+|~~~+)", line)
        if marker:
            if fence is None:
                fence = marker.group(1)[0] * 3
            elif marker.group(1).startswith(fence):
                fence = None
            continue
        if fence is None:
            yield line


def prose_lines(text):
    """The lines outside fenced code blocks, with inline code spans blanked out."""
    for line in outside_fences(text):
        yield re.sub(r"(`+)(?:(?!\1).)+?\1", "", line)


def slug(heading):
    """The anchor GitHub gives a heading: its text in lower case, without characters other
    than letters, marks, numbers, connectors, spaces and hyphens, spaces made hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link stands for its text
    text = text.replace("`", "").lower()
    kept = "".join(c for c in text if c in " -" or unicodedata.category(c)[0] in "LMN"
                   or unicodedata.category(c) == "Pc")
    return kept.replace(" ", "-")


@functools.cache
def anchors(path):
    """The anchors of a Markdown file's headings; a repeated heading gets -1, -2 and on."""
    found, seen = set(), {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for line in outside_fences(text):
        heading = re.match(r"#{1,6}\s+(.*?)\s*#*\s*$", line)
        if heading:
            base = slug(heading.group(1))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
    return found


LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
DEFINITION = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+\"[^\"]*\")?\s*$")


def check_links(root):
    files = list(markdown_files(root))
    if not files:
        fail(f"no Markdown file under {root}")
    for path in files:
        name = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        targets = []
        for line in prose_lines(text):
            targets += LINK.findall(line)
            definition = DEFINITION.match(line)
            if definition:
                targets.append(definition.group(1))
        # Addresses of the web, mail and the like are not this check's business.
        targets = [t for t in targets if not re.match(r"[a-zA-Z][a-zA-Z0-9+.-]*:", t)]
        bad = []
        for target in targets:
            file_part, _, anchor = target.partition("#")
            resolved = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
            if not os.path.exists(resolved):
                bad.append(f"{target} (no {os.path.relpath(resolved, root)})")
            elif anchor and resolved.endswith(".md") and anchor not in anchors(resolved):
                bad.append(f"{target} (no heading for #{anchor})")
        if bad:
            fail(f"{name}: " + "; ".join(bad))
        else:
            passed(f"{name}: {len(targets)} relative links resolve")


# Manual pages --------------------------------------------------------------------------

def rendered(page):
    environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="200")
    text = subprocess.run(["man", "-E", "UTF-8", "-l", page], capture_output=True, text=True,
                          env=environment).stdout
    text = re.sub(r".\x08", "", text)  # overstrikes for bold and underline
    return text.translate({0x2010: "-", 0x2011: "-", 0x2212: "-"})


def check_options(program, pages):
    usage = subprocess.run([program, "--help"], capture_output=True, text=True,
                           env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
    options = []
    for match in re.finditer(r"^ +(?:(-[A-Za-z0-9]), )?(--[A-Za-z0-9-]+)", usage, re.MULTILINE):
        options += [o for o in match.groups() if o]
    if not options:
        fail(f"no options in {program} --help")
        return
    for page in pages:
        text = rendered(page)
        if not text.strip():
            fail(f"{page} renders nothing")
            continue
        missing = [o for o in options
                   if not re.search(rf"(^|[^A-Za-z0-9-]){re.escape(o)}([^A-Za-z0-9-]|$)", text, re.MULTILINE)]
        if missing:
            fail(f"{page} lacks {' '.join(missing)}")
        else:
            passed(f"{page} names all {len(options)} options")


# Named tests ---------------------------------------------------------------------------

# A file in code, then the names of tests in it, each in double quotes: `tests/x.cpp` "a case",
# "another".
NAMED_TESTS = re.compile(r'`((?:tests|bench)/[^`\s]+)`((?:\s*(?:,|and)?\s*"[^"]+")*)')

SOURCE_ENDINGS = (".cpp", ".h", ".c", ".sh", ".py")


def check_named_tests(root):
    named = 0
    for path in markdown_files(os.path.join(root, "docs")):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for line in outside_fences(text):
            for match in NAMED_TESTS.finditer(line):
                file = os.path.join(root, match.group(1))
                # A folder, or a program the build makes from a source of another name.
                if match.group(1).endswith("/") or not match.group(1).endswith(SOURCE_ENDINGS):
                    continue
                if not os.path.isfile(file):
                    fail(f"{os.path.relpath(path, root)} names {match.group(1)}, which does not exist")
                    continue
                with open(file, encoding="utf-8") as f:
                    code = f.read()
                for name in re.findall(r'"([^"]+)"', match.group(2)):
                    named += 1
                    # A doctest case by its text; a Qt Test slot or a benchmark by its function.
                    as_text = '"' + name.replace("\\", "\\\\").replace('"', '\\"') + '"'
                    as_function = re.search(r"\b" + re.escape(name) + r"\s*\(", code)
                    if as_text not in code and not as_function:
                        fail(f"{os.path.relpath(path, root)} names the test \"{name}\", which {match.group(1)} lacks")
    passed(f"the documents name {named} tests, checked")


# Changelogs ----------------------------------------------------------------------------

def check_changelogs(root, metainfo, debian):
    with open(os.path.join(root, "CHANGELOG.md"), encoding="utf-8") as f:
        newest = re.search(r"^## \[(\d[^\]]*)\] - (\d{4}-\d{2}-\d{2})", f.read(), re.MULTILINE)
    if not newest:
        fail("CHANGELOG.md names no release")
        return
    version, date = newest.groups()
    release = ElementTree.parse(metainfo).getroot().find("releases/release")
    if release is not None and (release.get("version"), release.get("date")) == (version, date):
        passed(f"the metainfo's newest release is {version} of {date}")
    else:
        fail(f"the metainfo's newest release is not {version} of {date}")
    with open(debian, encoding="utf-8") as f:
        entry = re.match(r"\S+ \(([^)]*)\)", f.readline())
    if entry and entry.group(1).rsplit("-", 1)[0] == version:
        passed(f"the Debian changelog's newest entry is {entry.group(1)}")
    else:
        fail(f"the Debian changelog's newest entry is not {version}")


def main():
    root, program, metainfo, debian, *pages = sys.argv[1:]
    check_links(os.path.abspath(root))
    check_options(program, pages)
    check_named_tests(os.path.abspath(root))
    check_changelogs(root, metainfo, debian)
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
