#!/usr/bin/env python3
"""One term per idea: no variant that docs/glossary.md lists appears in voxtane-gen's
catalogues and help, the manual pages, the window's strength tooltip or the READMEs, and
no range is written with the wave dash 〜 (U+301C) in place of the full-width tilde ～.
Every hit is reported, with its file, line and term.

    glossary.py <source folder>
"""
import glob
import os
import re
import sys

TEXTS = ["cli/messages/English.cpp", "cli/messages/Japanese.cpp", "dist/voxtane.1.in", "dist/voxtane-gen.h2m",
         "dist/ja/*.1.in", "app/StrengthHint.cpp", "README.md", "README.ja.md"]
# The window's own give-up sentence, kept byte for byte whatever the glossary says.
WINDOW_SENTENCES = ["指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。"]
# The wave dash between the two ends of a range: 1〜99, A〜Z.
WAVE_DASH_RANGE = re.compile("[0-9A-Za-z]〜[0-9A-Za-z]")

failures = 0


def fail(message):
    global failures
    failures += 1
    print(f"FAIL: {message}")


def glossary(root):
    """The table of docs/glossary.md: (term, [variants]) for each idea."""
    rows = []
    with open(os.path.join(root, "docs/glossary.md"), encoding="utf-8") as f:
        for line in f:
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if len(cells) != 4 or cells[0] in ("Idea", "---"):
                continue
            # A variant may carry a note in brackets after it.
            variants = [re.sub(r" \([^)]* [^)]*\)$", "", v.strip()) for v in cells[3].split(";") if v.strip()]
            rows.append((cells[1], variants))
    return rows


def readable(text):
    """The text as a reader sees it: groff's escapes between characters gone."""
    text = re.sub(r"\\[&:c]|\\f[BIRP]", "", text)
    return text.replace("\\~", " ")


def main():
    root = sys.argv[1]
    rows = glossary(root)
    if not rows or not any(variants for _, variants in rows):
        fail("docs/glossary.md lists no variants")
    paths = sorted({path for pattern in TEXTS for path in glob.glob(os.path.join(root, pattern))})
    if len(paths) < len(TEXTS):
        fail(f"only {len(paths)} texts found: {paths}")
    for path in paths:
        name = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as f:
            lines = [readable(line) for line in f]
        for number, line in enumerate(lines, 1):
            for sentence in WINDOW_SENTENCES:
                line = line.replace(sentence, "")
            for term, variants in rows:
                for variant in variants:
                    if variant in line:
                        fail(f"{name}:{number}: {variant} where the glossary says {term}: {line.strip()[:80]}")
            if match := WAVE_DASH_RANGE.search(line):
                fail(f"{name}:{number}: the range {match.group(0)} with 〜 (U+301C), not ～ (U+FF5E)")
    print(f"{len(paths)} texts, {sum(len(v) for _, v in rows)} variants: {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
