/*
 * Qt side of the numeric edit. It keeps the code page 932 text it last wrote next to the UTF-8
 * text the widget shows, and reports a value change once for each distinct pair of stored and
 * shown value. Colour, beep and message requests go to the palette and the platform services.
 */
#include "TNValEdit.h"

#include "Cp932.h"
#include "PlatformServices.h"

#include <QEvent>

namespace voxtane {

TNValEdit::TNValEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ConnectTextSignals();
}

void TNValEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The text colour of the palette is this control's font colour.
    if (event->type() == QEvent::PaletteChange)
        core.FontChanged();
}

std::string TNValEdit::EditText() const
{
    const QString shown = text();
    // When the widget still shows what SetEditText wrote, the stored bytes come back unchanged, so
    // a round trip through UTF-8 cannot alter them. Text changed since then is converted, and text
    // with no code page 932 form reads as empty.
    if (shown == QString::fromStdString(Cp932ToUtf8(ownText_)))
        return ownText_;
    return Utf8ToCp932(shown.toStdString()).value_or(std::string());
}

void TNValEdit::SetEditText(const std::string& cp932)
{
    ownText_ = cp932;
    const QString newText = QString::fromStdString(Cp932ToUtf8(cp932));
    // An equal text is not written again. ownText_ is updated above regardless, so EditText
    // returns the new bytes.
    if (newText == text())
        return;
    // The flag is set only for the length of this write, so whatever reads it during the resulting
    // signals sees the control's own text.
    writingOwnText_ = true;
    QLineEdit::setText(newText);
    writingOwnText_ = false;
}

int TNValEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TNValEdit::SelLength() const
{
    return static_cast<int>(selectedText().size());
}

void TNValEdit::ValueStored()
{
    const long double value = Value();
    const long double shown = ShownValue();
    // Fires only when either number differs from what was last reported: storing 8.7 and then 9.2
    // may leave the shown 9 unchanged, but Value differs, so it fires.
    if (value == reportedValue_ && shown == reportedShownValue_)
        return;
    reportedValue_ = value;
    reportedShownValue_ = shown;
    emit ValueChanged();
}

TColor TNValEdit::FontColor() const
{
    // The colour of positive numbers, also while the control is disabled or its window
    // inactive: the normal group, not the one currently in force.
    return palette().color(QPalette::Active, QPalette::Text).rgba();
}

void TNValEdit::SetFontColor(TColor color)
{
    QPalette changed = palette();
    // Without a colour group, setColor sets the text colour in every group.
    changed.setColor(QPalette::Text, QColor::fromRgba(color));
    setPalette(changed);
}

void TNValEdit::Beep()
{
    MessageBeep();
}

void TNValEdit::ShowMessage(const std::string& utf8Message)
{
    voxtane::ShowMessage(QString::fromStdString(utf8Message));
}

} // namespace voxtane
