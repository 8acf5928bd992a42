#pragma once

#include "NValEditControl.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

#include <optional>

class QMenu;

namespace voxtane {

// A right-aligned edit that holds a number rather than free text and always renders its
// own text from that number. The value logic lives in NValEditCore; this class forwards
// the edit's events to it and applies what it decides (text, caret, colour, beep, message).
// Its properties are those of NValEditControl, which the Win32 control shares.
class TNValEdit : public QLineEdit, public NValEditControl<TNValEdit> {
    Q_OBJECT
    Q_PROPERTY(int MaxDigits READ MaxDigits WRITE SetMaxDigits)
    Q_PROPERTY(bool PrmtNegative READ PrmtNegative WRITE SetPrmtNegative)
    Q_PROPERTY(int FixDecimal READ FixDecimal WRITE SetFixDecimal)
    Q_PROPERTY(bool DelAllClear READ DelAllClear WRITE SetDelAllClear)
    Q_PROPERTY(char LeadingChar READ LeadingChar WRITE SetLeadingChar)
    Q_PROPERTY(bool ZeroDisplay READ ZeroDisplay WRITE SetZeroDisplay)
    Q_PROPERTY(long double Value READ Value WRITE SetValue)
    Q_PROPERTY(bool PutAComma READ PutAComma WRITE SetPutAComma)
    Q_PROPERTY(bool EnterNext READ EnterNext WRITE SetEnterNext)
    Q_PROPERTY(bool ArrowNext READ ArrowNext WRITE SetArrowNext)
    Q_PROPERTY(QColor MinusColor READ MinusColor WRITE SetMinusColor)
    Q_PROPERTY(QString Text READ Text)
    // Select the whole text when the focus arrives by keyboard.
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)

public:
    explicit TNValEdit(QWidget* parent = nullptr);

    QColor MinusColor() const { return ColorValue(core.Fields().MinusColor, QPalette::Active); }
    void SetMinusColor(const QColor& c) { core.SetMinusColor(c.rgba()); }
    QString Text() const { return text(); }

    // A text written from outside: the edit's own setText and clear, after which the text
    // is read as a number, even when it equals the text shown (QLineEdit reports no
    // change then). Hides QLineEdit's, which a call through a QLineEdit pointer still
    // reaches: that route reads only a changed text.
    void setText(const QString& text);
    void clear();

    // Edit commands, as the keyboard and the context menu issue them. Each one ends with
    // the control showing a value, never with free text.
    void WMPaste();
    void WMCut();
    void WMClear();
    void WMUndo();

    // Whether the control keeps this key-down for itself: Backspace, Delete, Escape, Home
    // and Left always, Enter with EnterNext, Up and Down with ArrowNext; Enter and Escape
    // not while the window takes them as dialog keys. A kept key must reach no key preview:
    // a window that previews key-downs in an application event filter sees them before the
    // control does, so it asks the focused TNValEdit and leaves a kept key alone.
    bool KeepsKey(const QKeyEvent& event) const;

    // The edit menu the control shows on a right click; the caller owns it.
    QMenu* createContextMenu();

    // The input method stays closed: the control takes its characters as plain key presses.
    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The text changed; not raised while stored settings are applied. Modified is set first.
    void Change();
    // Value, or the number the text shows, changed; raised once the new value is shown,
    // also when the text stays the same (8.7 and 9.2 both show 9).
    void ValueChanged();

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // NValEditHost and NValEditControl
    bool HasParent() const override { return parentWidget() != nullptr; }
    bool ReadOnly() const override { return isReadOnly(); }
    std::string ShownText() const override { return text().toStdString(); }
    void WriteShownText(const std::string& utf8) override;
    void MarkModified() override { setModified(true); }
    void RaiseChange() override { emit Change(); }
    int TextLength() const override { return static_cast<int>(text().size()); }
    int SelStart() const override;
    int SelLength() const override;
    void SetSelStart(int position) override { setCursorPosition(position); }
    void SelectAll() override { selectAll(); }
    TColor FontColor() const override;
    void SetFontColor(TColor color) override;
    // A colour as the control draws it in a colour group: a system colour from the
    // desktop's palette.
    QColor ColorValue(TColor color, QPalette::ColorGroup group) const;
    void StoredValueChanged() override { emit ValueChanged(); }
    void Beep() override;
    void ShowMessage(const std::string& utf8Message) override;
    void FocusNextControl(bool previous) override { focusNextPrevChild(!previous); }

    bool writingOwnText_ = false;
    // The desktop's text colour last set as the font colour, while the font shows it.
    std::optional<QColor> systemFontColor_;

    // TNValEditMessages.cpp
    void ConnectTextSignals();
    void TextChanged();
    void ReadOutsideText();
    bool runningCommand_ = false; // an edit command is in its standard course
    bool userEdited_ = false;     // the change being reported was an edit, not a setText

    // TNValEditKeyboard.cpp
    // What the window does with Enter and Escape: a visible default button takes Enter, a
    // dialog Escape.
    WindowKeys WindowTakes() const;
    bool RunEditCommand(const QKeyEvent& event);
    void TypeCharacter(char key);
};

} // namespace voxtane
