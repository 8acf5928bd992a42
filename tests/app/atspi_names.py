"""Reads the running window over the accessibility bus, as a screen reader does, and checks
that every focusable control has a name: the fields take their label panels' captions, the
output list its own name and description, the numeric fields read out the text they show.

    atspi_names.py <pid of voxtane>

Exit status: 0 every check passed, 1 a check failed, 77 pyatspi cannot be loaded.
"""
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi
    from gi.repository import GLib
except (ImportError, ValueError) as error:
    print(f"SKIP: pyatspi cannot be loaded: {error}")
    sys.exit(77)

# The controls a person reaches with Tab, with the name each one must have on the bus.
EXPECTED_NAMES = {
    "桁指定方式", "パターン方式", "桁数指定", "数字", "数字比率を高めに", "記号",
    "アルファベット大文字", "アルファベット小文字", "パターン指定", "除外文字", "回数指定",
    "クリップボードに保存", "実\u3000行", "生成結果",
}
# Label panel caption -> the text its field shows at start.
LABELLED_FIELDS = {
    "桁数指定": "8",
    "除外文字": "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|",
    "回数指定": "10",
    "パターン指定": "XX-xx-00-HH-hh",
}

failures = 0


def check(ok, what):
    global failures
    print(("PASS: " if ok else "FAIL: ") + what)
    if not ok:
        failures += 1


def find_application(pid):
    """The program's node on the bus once its window is open, waiting a bounded time (a
    sanitizer build on a busy machine takes a while to start)."""
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that left the bus while being read
                continue
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def labelled_by(node):
    return [
        relation.getTarget(i).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]


def shown_text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def announced_after_writing(field, text):
    """Writes `text` into `field` over the bus and returns the texts the field announced as
    inserted, until it announces the text it shows after the written one, or a bounded time
    has passed."""
    inserted = []

    def on_change(event):
        if event.source == field:
            inserted.append(event.any_data)
            # Qt announces the written text itself too; the field's own text must follow it.
            if text in inserted and event.any_data == shown_text(field):
                pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_change, "object:text-changed:insert")
    GLib.idle_add(lambda: field.queryEditableText().setTextContents(text) and False)
    GLib.timeout_add(5000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_change, "object:text-changed:insert")
    return inserted


def main():
    pid = int(sys.argv[1])
    app = find_application(pid)
    if app is None:
        check(False, "the program appears on the accessibility bus")
        return
    controls = [node for node in walk(app) if node.getState().contains(pyatspi.STATE_FOCUSABLE)]
    names = [node.name for node in controls]
    for node in controls:
        check(bool(node.name), f"the focusable {node.getRoleName()} has a name ({node.name!r})")
    check(sorted(names) == sorted(EXPECTED_NAMES),
          f"the focusable controls are those of the window: {sorted(names)}")

    by_name = {node.name: node for node in controls}
    for caption, text in LABELLED_FIELDS.items():
        field = by_name.get(caption)
        if field is None:
            check(False, f"a field is named {caption!r}")
            continue
        check(field.getRole() == pyatspi.ROLE_TEXT, f"{caption!r} is a text field")
        check(labelled_by(field) == [caption], f"{caption!r} is labelled by its panel")
        check(shown_text(field) == text, f"{caption!r} reads out {text!r}")

    # A number too long for the length field, written over the bus as an assistive tool
    # may write it, ends as the field's own rendering of its largest value: that is what it
    # reads out, and it announces that text as it appears.
    length = by_name.get("桁数指定")
    if length is not None:
        inserted = announced_after_writing(length, "1234")
        check(shown_text(length) == "99",
              f"the length field reads out {shown_text(length)!r} after '1234' is written")
        check(inserted[-1:] == ["99"], f"the length field announced '99' last ({inserted})")

    memo = by_name.get("生成結果")
    check(memo is not None and "実行" in memo.description,
          f"the output list says that a run replaces it "
          f"({memo.description if memo else None!r})")
    run = by_name.get("実\u3000行")
    check(run is not None and bool(run.description),
          f"the run button keeps its description ({run.description if run else None!r})")


main()
print(f"{failures} failed" if failures else "all passed")
sys.exit(1 if failures else 0)
