#include "TNValEdit.h"

#include "EventEdge.h"
#include "FailureTexts.h"
#include "PlatformServices.h"

#include <QApplication>
#include <QEvent>

namespace voxtane {

TNValEdit::TNValEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ConnectTextSignals();
}

void TNValEdit::changeEvent(QEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        QLineEdit::changeEvent(event);
        // The text colour of the palette is this control's font colour.
        if (event->type() != QEvent::PaletteChange)
            return;
        // A font colour taken from the desktop's palette follows it; the nested change that
        // this causes reports the font colour.
        const QColor shown = palette().color(QPalette::Active, QPalette::Text);
        if (systemFontColor_ && shown == *systemFontColor_ && shown != ColorValue(clWindowText, QPalette::Active)) {
            SetFontColor(clWindowText);
            return;
        }
        if (shown != systemFontColor_)
            systemFontColor_.reset();
        core.FontChanged();
    });
}

void TNValEdit::WriteShownText(const std::string& utf8)
{
    writingOwnText_ = true;
    QLineEdit::setText(QString::fromStdString(utf8));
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

QColor TNValEdit::ColorValue(TColor color, QPalette::ColorGroup group) const
{
    return IsSystemColor(color) ? QApplication::palette(this).color(group, QPalette::Text)
                                : QColor::fromRgba(color);
}

TColor TNValEdit::FontColor() const
{
    // The normal group, not the one in force: a disabled control or an inactive window
    // does not change the colour of positive numbers.
    const QColor shown = palette().color(QPalette::Active, QPalette::Text);
    return shown == ColorValue(clWindowText, QPalette::Active) ? clWindowText : shown.rgba();
}

void TNValEdit::SetFontColor(TColor color)
{
    QPalette changed = palette();
    // A chosen colour in every group; a system colour greys as the desktop greys it.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        changed.setColor(group, QPalette::Text, ColorValue(color, group));
    if (IsSystemColor(color))
        systemFontColor_ = changed.color(QPalette::Active, QPalette::Text);
    else
        systemFontColor_.reset();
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
