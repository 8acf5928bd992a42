#!/usr/bin/env python3
"""Every voxtane-gen example a user reads runs as written and does what its text promises.

    examples.py linux <source folder> <table> <voxtane-gen> <manual page>...
    examples.py windows <source folder> <table> <folder of voxtane-gen.exe> <command that runs a Windows program...>

linux collects the examples of README.md and README.ja.md (code blocks and inline code),
of the manual pages' example sections and of --help, runs each distinct one through bash
and checks it against the table (examples.json), keyed by the example's text: an example
missing from the table fails, and so does a table entry no document shows any more. It also
checks statically that no document, page or help text shows an empty quoted argument,
which Windows PowerShell 5.1 drops, that no Command Prompt block holds a ' (no quote
there), and that the examples of the pages and of --help, which are said to work in every
shell, hold no quote at all.

windows runs the ```bat blocks of the READMEs and the examples of voxtane-gen.exe --help
through cmd /c, in the folder of the program, and checks them against the same table.
"""
import atexit
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

failures = 0


def fail(message):
    global failures
    failures += 1
    print(f"FAIL: {message}")


def passed(message):
    print(f"PASS: {message}")


ENGLISH = dict(os.environ, LC_ALL="C.UTF-8")
READMES = ("README.md", "README.ja.md")
EMPTY_ARGUMENT = re.compile(r"""(^|[\s=(])(''|"")($|[\s),.;:])""", re.MULTILINE)


def is_example(text):
    return text == "voxtane-gen" or text.startswith("voxtane-gen ")


def normalized(command):
    return " ".join(command.split())


# Collecting ----------------------------------------------------------------------------

def markdown_examples(path):
    """(shell, command) for each example of a Markdown file: the lines of its fenced
    blocks, by the block's language (a comment after # is not part of a sh command), and
    its inline code in bash."""
    found, language = [], None
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            fence = re.match(r"\s*```\s*(\S*)", line)
            if fence:
                language = fence.group(1) or "text" if language is None else None
                continue
            if language is None:
                found += [("sh", span) for _, span in re.findall(r"(`+)((?:(?!\1).)+?)\1", line)
                          if is_example(span)]
            elif language in ("sh", "bash", "powershell"):
                command = re.sub(r"\s#.*$", "", line).strip()
                if is_example(command):
                    found.append((language, command))
            elif language == "bat" and is_example(line.strip()):
                found.append(("bat", line.strip()))
    return found


def fenced_blocks(path, language):
    with open(path, encoding="utf-8") as f:
        return re.findall(rf"^\s*```{language}\n(.*?)^\s*```", f.read(), re.MULTILINE | re.DOTALL)


def rendered_page(page):
    environment = dict(ENGLISH, MANWIDTH="200")
    result = subprocess.run(["man", "-E", "UTF-8", "-l", page], capture_output=True, text=True, env=environment)
    text = re.sub(r".\x08", "", result.stdout)
    return text.translate({0x2010: "-", 0x2011: "-", 0x2212: "-", 0x2018: "'", 0x2019: "'"})


def page_examples(text):
    """The commands of a page's example section (EXAMPLES, or 例 in Japanese)."""
    found, inside = [], False
    for line in text.split("\n"):
        if line and not line[0].isspace():
            inside = line.strip() in ("EXAMPLES", "例")
        elif inside and is_example(line.strip()):
            found.append(line.strip())
    return found


def help_examples(text):
    section = text.split("\nExamples:\n", 1)
    if len(section) < 2:
        return []
    return [line.strip() for line in section[1].split("\n\n", 1)[0].split("\n") if is_example(line.strip())]


# Checking ------------------------------------------------------------------------------

CLASSES = {
    "digit": set("0123456789"),
    "upper": set("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    "lower": set("abcdefghijklmnopqrstuvwxyz"),
    "symbol": set("-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|"),
}
STRENGTH = re.compile(r"Shannon entropy: \d+\.\d{3} bits per string, \d+\.\d{3} bits per character\n"
                      r"Min-entropy: \d+\.\d{3} bits per string, \d+\.\d{3} bits per character\n")


def broken_promises(promise, status, output, errors):
    """What of the table's promise the run did not keep."""
    problems = []
    if status != promise.get("status", 0):
        problems.append(f"status {status}: {errors.strip()}")
    if status == 0 and errors:
        problems.append(f"message {errors.strip()}")
    lines = output.split("\n")[:-1] if output.endswith("\n") else output.split("\n")
    if "lines" in promise and len(lines) != promise["lines"]:
        problems.append(f"{len(lines)} lines, not {promise['lines']}")
    if "line" in promise:
        problems += [f"line {line!r} is not {promise['line']}" for line in lines
                     if not re.fullmatch(promise["line"], line)][:3]
    for name in promise.get("every", []):
        problems += [f"line {line!r} holds no {name}" for line in lines if not CLASSES[name] & set(line)][:3]
    if "none" in promise:
        problems += [f"line {line!r} holds one of {promise['none']}" for line in lines
                     if set(promise["none"]) & set(line)][:3]
    if promise.get("strength") and not STRENGTH.fullmatch(output):
        problems.append(f"no strength: {output[:200]!r}")
    if "contains" in promise and promise["contains"] not in output:
        problems.append(f"no {promise['contains']!r}")
    return problems


def check_run(key, where, promise, run):
    if promise is None:
        fail(f"{where}: {key!r} is not in the table")
        return
    status, output, errors = run()
    problems = broken_promises(promise, status, output, errors)
    if problems:
        fail(f"{where}: {key}: " + "; ".join(problems))
    else:
        passed(f"{where}: {key}")


def check_no_empty_argument(name, text):
    shown = [match.group(0).strip() for match in EMPTY_ARGUMENT.finditer(text)]
    if shown:
        fail(f"{name} shows an empty quoted argument: {' '.join(shown)}")


def linux(root, table, program, pages):
    folder = tempfile.mkdtemp()
    atexit.register(shutil.rmtree, folder)
    os.symlink(os.path.abspath(program), os.path.join(folder, "voxtane-gen"))
    environment = dict(ENGLISH, PATH=folder + os.pathsep + os.environ["PATH"])

    examples = []  # (where, shell, command)
    texts = {}
    for name in READMES:
        path = os.path.join(root, name)
        examples += [(name, shell, command) for shell, command in markdown_examples(path)]
        for block in fenced_blocks(path, "bat"):
            if "'" in block:
                fail(f"{name}: a Command Prompt block holds a ' (no quote there): {block.strip()}")
    for name in ["CHANGELOG.md"] + [os.path.join("docs", n) for n in sorted(os.listdir(os.path.join(root, "docs")))
                                    if n.endswith(".md")] + list(READMES):
        with open(os.path.join(root, name), encoding="utf-8") as f:
            texts[name] = f.read()
    for page in pages:
        texts[page] = rendered_page(page)
        examples += [(os.path.basename(page), "every", command) for command in page_examples(texts[page])]
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, env=ENGLISH).stdout
    texts["--help"] = help_text
    examples += [("--help", "every", command) for command in help_examples(help_text)]

    for name, text in texts.items():
        check_no_empty_argument(name, text)
    for where, shell, command in examples:
        if shell == "every" and re.search("['\"]", command):
            fail(f"{where}: {command} is said to work in every shell but holds a quote")

    ran = set()
    for where, shell, command in examples:
        key = normalized(command)
        if key in ran or shell == "bat":
            if key not in table:
                fail(f"{where}: {key!r} is not in the table")
            continue
        ran.add(key)

        def run(command=command):
            result = subprocess.run(["bash", "-c", command], capture_output=True, text=True, env=environment,
                                    stdin=subprocess.DEVNULL, timeout=60)
            return result.returncode, result.stdout, result.stderr
        check_run(key, where, table.get(key), run)
    shown = {normalized(command) for _, _, command in examples}
    for key in sorted(set(table) - shown):
        fail(f"the table's {key!r} is an example no document shows any more")
    if examples:
        passed(f"{len(examples)} examples, {len(ran)} distinct")
    else:
        fail("no example found")


def windows(root, table, folder, runner):
    def cmd(command):
        result = subprocess.run(runner + ["cmd", "/c", command], capture_output=True, text=True, env=ENGLISH,
                                cwd=folder, stdin=subprocess.DEVNULL, timeout=120)
        return result.returncode, result.stdout, result.stderr

    examples = []
    for name in READMES:
        examples += [(name, command) for shell, command in markdown_examples(os.path.join(root, name))
                     if shell == "bat"]
    _, help_text, _ = cmd("voxtane-gen --help")
    examples += [("--help", command) for command in help_examples(help_text)]
    if not examples:
        fail("no Command Prompt example found")
    ran = set()
    for where, command in examples:
        key = normalized(command)
        if key not in ran:
            ran.add(key)
            check_run(key, where, table.get(key), lambda command=command: cmd(command))


def main():
    mode, root, table_path, *rest = sys.argv[1:]
    with open(table_path, encoding="utf-8") as f:
        table = {key: value for key, value in json.load(f).items() if key != "//"}
    if mode == "linux":
        linux(root, table, rest[0], rest[1:])
    else:
        windows(root, table, rest[0], rest[1:])
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
