#!/usr/bin/env python3
"""The Japanese manual pages, installed under man/ja where man-db sets them with groff's
Japanese macros (which may break a line between any two kana or kanji), keep their words
whole at the widths of common terminals: no caption (bold), katakana word or word named
below split across lines, no number parted from its unit, no line wider than the terminal,
flush left, and no warning from man or groff.

voxtane-gen's Japanese --help, whose line ends are made by hand, passes the same check at
80 columns, and more: a line that goes on in the next one ends only after a full stop, a
comma or a closing bracket, or where an ASCII word meets the break, since nothing else
tells a reader's eye where a word ends.

    manpage_ja.py <installed page>...
    manpage_ja.py --help-of <command that runs voxtane-gen...> (under a Japanese UTF-8 locale)
"""
import os
import re
import subprocess
import sys
import unicodedata

WIDTHS = (60, 80)
# Words broken nowhere, besides the captions and katakana words the pages show.
NAMED = ["回数指定", "オプション指定", "文字列", "文字種", "乱数生成器", "英大文字", "英小文字", "英数字",
         "初期値", "初期設定", "既定値", "四捨五入", "標準エラー出力", "終了ステータス", "最小エントロピー"]
KANA_KANJI = re.compile("[\u3005\u3041-\u3096\u30A0-\u30FF\u4E00-\u9FFF]")
TEXT_COLUMN = 14  # where a tagged paragraph's text starts, after a short tag
HELP_WIDTH = 80
TEXT_INDENT = 24  # where an option's text starts in the help
# A hand-made line end that a reader sees as one: after a full stop, comma or closing
# bracket, or after an ASCII word.
HAND_MADE_END = re.compile(r"[、。）」:][ ]*$|[\x21-\x7E]$")

failures = 0


def fail(message):
    global failures
    failures += 1
    print(f"FAIL: {message}")


def render(page, width):
    """The page as man shows it at that width (with overstrikes for bold), and man's warnings."""
    environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH=str(width))
    result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page], capture_output=True,
                            text=True, env=environment)
    return result.stdout, result.stderr.strip()


def columns(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def words_of(page):
    """The captions (bold runs with Japanese in them) and katakana words of the page."""
    text, _ = render(page, 200)
    runs = [re.sub(r"(.)\x08\1", r"\1", m.group(0)) for m in re.finditer(r"(?:(.)\x08\1)+", text)]
    captions = {run.strip() for run in runs if KANA_KANJI.search(run)}
    plain = re.sub(r".\x08", "", text)
    katakana = set(re.findall("[\u30A0-\u30FF]{2,}", plain))
    return captions | katakana | set(NAMED)


def split_word(tail, head, words):
    for word in words:
        for cut in range(1, len(word)):
            if tail.endswith(word[:cut]) and head.startswith(word[cut:]):
                return f"{word[:cut]}／{word[cut:]}"
    return None


def check(page, width, words):
    name = os.path.basename(page)
    text, warnings = render(page, width)
    if warnings:
        fail(f"{name} at {width}: {warnings}")
    lines = re.sub(r".\x08", "", text).split("\n")
    report(f"{name} at {width}", line_problems(lines, width, words), words)


def report(what, problems, words):
    if problems:
        fail(f"{what}: " + "; ".join(problems))
    else:
        print(f"PASS: {what} columns keeps its {len(words)} words whole")


def line_problems(lines, width, words, hand_made=False):
    """What breaks the rules in lines set at that width."""
    problems = []
    for number, line in enumerate(lines):
        if columns(line) > width:
            problems.append(f"line {number + 1} is {columns(line)} columns: {line.strip()}")
        if line.startswith(" "):  # not the header, footer or a heading
            # A short tag's text starts at its column; an ideographic space shows as two.
            spread = [gap for gap in re.finditer(r"(?<=\S)  +(?=\S)", line)
                      if columns(line[:gap.end()]) != TEXT_COLUMN
                      and not (gap.end() - gap.start() == 2 and KANA_KANJI.match(line[gap.end()]))]
            if spread:
                problems.append(f"line {number + 1} is spread, not flush left: {line.strip()}")
        if number + 1 == len(lines):
            continue
        following = lines[number + 1]
        tail, head = line.rstrip(), following.lstrip()
        # Only a line that goes on in the same paragraph, at the same indent, can split a word.
        if not tail or not head or len(line) - len(line.lstrip()) != len(following) - len(head):
            continue
        if split := split_word(tail, head, words):
            problems.append(f"{split} split at line {number + 1}")
        if re.search(r"\d$", tail) and KANA_KANJI.match(head):
            problems.append(f"number parted from its unit at line {number + 1}: {tail[-6:]}／{head[:4]}")
        if tail.endswith("（"):
            problems.append(f"line {number + 1} ends with an opening bracket")
        if hand_made and not HAND_MADE_END.search(tail) and not re.match(r"[\x21-\x7E]", head):
            problems.append(f"line {number + 1} ends inside a sentence: {tail[-6:]}／{head[:4]}")
    return problems


def check_help(command):
    """voxtane-gen's Japanese help, whose lines are ended by hand."""
    result = subprocess.run(command + ["--help"], capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout.startswith("使い方"):
        fail(f"{command} --help is not the Japanese help: {result.stdout[:40]!r} {result.stderr.strip()}")
        return
    lines = result.stdout.split("\n")
    katakana = set(re.findall("[\u30A0-\u30FF]{2,}", result.stdout))
    words = katakana | set(NAMED)
    # An option's text, and an example's, runs on at its column: each is a paragraph of its
    # own, without its tag.
    texts = []
    for line in lines:
        if re.match(r" {2,}(-|voxtane-gen)", line):
            texts.append("")
            tagged = len(line) > TEXT_INDENT and line[TEXT_INDENT - 1] == " " != line[TEXT_INDENT]
            line = line[TEXT_INDENT:] if tagged else ""
        elif line.startswith(" " * TEXT_INDENT):
            line = line[TEXT_INDENT:]
        texts.append(line)
    report(f"the Japanese --help at {HELP_WIDTH}", line_problems(texts, HELP_WIDTH, words, hand_made=True) +
           [f"line {n + 1} is {columns(line)} columns" for n, line in enumerate(lines) if columns(line) > HELP_WIDTH],
           words)


def main():
    if sys.argv[1:2] == ["--help-of"]:
        check_help(sys.argv[2:])
        print(f"{failures} failed")
        return 1 if failures else 0
    pages = sys.argv[1:]
    if not pages:
        fail("no page given")
    for page in pages:
        if "/ja/man1/" not in page:
            fail(f"{page} is not installed under man/ja, where the Japanese macros apply")
            continue
        words = words_of(page)
        for width in WIDTHS:
            check(page, width, words)
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
