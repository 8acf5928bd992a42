#!/usr/bin/env python3
"""voxtane-gen's messages are valid in the terminal's character set and in the language its
rule names, in the locale environments that once went wrong: Japanese messages under a C
or EUC-JP character set, UTF-8 messages to an EUC-JP terminal, LANGUAGE under C.UTF-8 and
under C, LANGUAGE=en:ja. The locales are built here with localedef into a folder of the
test's own, set as LOCPATH (which hides the system's locale archive, so every locale a
case names is built, and one that is not built stands for a locale that is not installed).

Each environment runs a usage error, a give-up and a write error (to /dev/full), whose
reason comes from the C library: standard error must decode in the character set of the
environment's LC_CTYPE, and hold Japanese exactly where the rule gives Japanese.

    locale_messages.py <voxtane-gen>
"""
import os
import subprocess
import sys
import tempfile

# The locales the cases use: name, source, character map.
LOCALES = [("ja_JP.UTF-8", "ja_JP", "UTF-8"), ("ja_JP.eucJP", "ja_JP", "EUC-JP"), ("C.UTF-8", "C", "UTF-8")]
# Python's name for the character set of each locale the cases set LC_CTYPE to.
CODECS = {"C": "ascii", "C.UTF-8": "utf-8", "ja_JP.UTF-8": "utf-8", "ja_JP.eucJP": "euc_jp",
          "ja_JP.SJIS": "ascii"}

EN, JA = "English", "Japanese"
# name, environment, the language the rule gives
CASES = [
    ("LC_CTYPE=C under ja_JP.UTF-8", {"LANG": "ja_JP.UTF-8", "LC_CTYPE": "C"}, EN),
    ("an EUC-JP terminal with UTF-8 messages", {"LANG": "ja_JP.eucJP", "LC_MESSAGES": "ja_JP.UTF-8"}, EN),
    ("an EUC-JP character set under UTF-8 messages", {"LANG": "ja_JP.UTF-8", "LC_CTYPE": "ja_JP.eucJP"}, EN),
    ("ja_JP.eucJP", {"LANG": "ja_JP.eucJP"}, EN),
    ("LANGUAGE=ja under C.UTF-8", {"LANGUAGE": "ja", "LC_ALL": "C.UTF-8"}, JA),
    ("LANGUAGE=ja under C", {"LANGUAGE": "ja", "LC_ALL": "C"}, EN),
    ("LANGUAGE=en:ja under ja_JP.UTF-8", {"LANGUAGE": "en:ja", "LANG": "ja_JP.UTF-8"}, EN),
    ("LANGUAGE=fr:ja under ja_JP.UTF-8: a French catalogue of the C library does not count",
     {"LANGUAGE": "fr:ja", "LANG": "ja_JP.UTF-8"}, JA),
    ("ja_JP.UTF-8", {"LANG": "ja_JP.UTF-8"}, JA),
    ("a locale that is not installed", {"LANG": "ja_JP.SJIS"}, EN),
]

# The first lines each run writes, by language: what is said, and the reason for the write error.
EXPECTED = {
    EN: {"usage": "voxtane-gen: invalid length '0': give a whole number from 1 to 1000000",
         "give-up": "voxtane-gen: gave up: some position has no acceptable character left; "
                    "the strings made before it are printed",
         "write": "voxtane-gen: write error: No space left on device"},
    JA: {"usage": "voxtane-gen: 桁数 '0' は使えません。1～1000000 の整数を指定してください。",
         "give-up": "voxtane-gen: 使える文字が残っていない位置があるため、生成を断念しました。"
                    "それまでに作った文字列は出力済みです。",
         "write": "voxtane-gen: 書き込みエラー: デバイスに空き領域がありません"},
}
RUNS = [("usage", ["-l", "0"], 2), ("give-up", ["--no-digits", "--no-upper", "--no-lower", "--no-more-digits"], 1),
        ("write", ["-n", "100000"], 3)]

failures = 0


def fail(message):
    global failures
    failures += 1
    print(f"FAIL: {message}")


def build_locales(folder):
    for name, source, charmap in LOCALES:
        result = subprocess.run(["localedef", "-i", source, "-f", charmap, os.path.join(folder, name)],
                                capture_output=True, text=True)
        # localedef warns about some sources and still writes the locale (status 1).
        if not os.path.exists(os.path.join(folder, name, "LC_CTYPE")):
            sys.exit(f"localedef could not build {name}: {result.stderr.strip()}")


def character_set(environment):
    for variable in ("LC_ALL", "LC_CTYPE", "LANG"):
        if environment.get(variable):
            return CODECS[environment[variable]]
    return "ascii"


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        build_locales(folder)
        # Only what a sanitizer build needs passes from the test's own environment.
        kept = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
        for name, variables, language in CASES:
            environment = dict(kept, LOCPATH=folder, PATH=os.environ.get("PATH", "/usr/bin:/bin"), **variables)
            codec = character_set(variables)
            for run, arguments, status in RUNS:
                what = f"{name}, {run}"
                with open("/dev/full", "wb") as full:
                    result = subprocess.run([program] + arguments, env=environment, capture_output=run != "write",
                                            stdout=full if run == "write" else None,
                                            stderr=subprocess.PIPE if run == "write" else None)
                if result.returncode != status:
                    fail(f"{what}: status {result.returncode}, expected {status}")
                try:
                    text = result.stderr.decode(codec)
                except UnicodeDecodeError as error:
                    fail(f"{what}: standard error is not {codec}: {error}: {result.stderr[:120]!r}")
                    continue
                first = text.split("\n")[0]
                if first != EXPECTED[language][run]:
                    fail(f"{what}: {first!r}, expected the {language} {EXPECTED[language][run]!r}")
                else:
                    print(f"PASS: {what}: {language}, valid {codec}")
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
