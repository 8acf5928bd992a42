#include "TForm1.h"

#include "ActivationTracker.h"
#include "DisplayLineScroll.h"
#include "KeyPreview.h"
#include "LabelPanel.h"
#include "OutputList.h"
#include "OutputListBuffer.h"
#include "RunSettings.h"
#include "SensitiveClipboard.h"
#include "SystemRandomSource.h"
#include "StrengthHint.h"
#include "StringGenerator.h"
#include "StringStrength.h"
#include "TNValEdit.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace voxtane {

TForm1* Form1 = nullptr;

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A key the focused numeric field keeps for itself (Enter with EnterNext, which moves the
// focus on) never reaches the window's preview, as its own key-down handling ends there.
bool FocusedControlKeepsKey(QWidget* focused, const QKeyEvent& key)
{
    const auto* edit = qobject_cast<const TNValEdit*>(focused);
    return edit && edit->KeepsKey(key);
}

// Only the selected radio button of a group is a tab stop, so Tab enters the group there.
void FollowCheckedWithTabStop(QRadioButton& button)
{
    button.setFocusPolicy(button.isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

TForm1::TForm1(RandomSource* random, QWidget* parent)
    : QWidget(parent),
      ownRandom_(random ? nullptr : std::make_unique<SystemRandomSource>()),
      random_(random ? *random : *ownRandom_)
{
    ReadLayout();
    ConnectEvents();
    ShowStrengthHint();
}

TForm1::~TForm1() = default;

void TForm1::ConnectEvents()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    for (QRadioButton* button : {RadioButton1, RadioButton2}) {
        FollowCheckedWithTabStop(*button);
        // The click that selects a button; the one that loses its tick says nothing.
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            FollowCheckedWithTabStop(*button);
            if (checked)
                RadioButtonClick(button);
        });
    }
    new KeyPreview(*this, [this](QWidget* focused, QKeyEvent& key) {
        if (!FocusedControlKeepsKey(focused, key))
            FormKeyDown(this, key);
    });
    new ActivationTracker(*this, [this] { FormActivate(this); });

    // Every control a run reads, but the count, which plays no part in one string.
    for (QCheckBox* option : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
        connect(option, &QCheckBox::toggled, this, &TForm1::ShowStrengthHint);
    connect(RadioButton1, &QRadioButton::toggled, this, &TForm1::ShowStrengthHint);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::ShowStrengthHint);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm1::ShowStrengthHint);
    connect(NValEdit1, &TNValEdit::ValueChanged, this, &TForm1::ShowStrengthHint);
}

void TForm1::ShowStrengthHint()
{
    const GenerationSettings settings = SettingsFromControls(ReadRunControls());
    Button1->setToolTip(QString::fromStdString(StrengthHintText(MeasureStrength(settings), settings.Mode)));
}

void TForm1::RadioButtonClick(QObject*)
{
    const bool lengthMode = RadioButton1->isChecked();
    Panel4->SetFontColor(lengthMode ? SystemColor::clBtnShadow : SystemColor::clWindowText);
    Panel4->setEnabled(!lengthMode);
    Edit1->setEnabled(!lengthMode);
    Panel1->SetFontColor(lengthMode ? SystemColor::clWindowText : SystemColor::clBtnShadow);
    Panel1->setEnabled(lengthMode);
    NValEdit1->setEnabled(lengthMode);
    GroupBox1->setEnabled(lengthMode);
    for (QCheckBox* option : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
        option->setEnabled(lengthMode);
}

void TForm1::FormActivate(QObject* sender)
{
    random_.Randomize();
    RadioButtonClick(sender);
}

void TForm1::FormKeyDown(QObject* sender, QKeyEvent& key)
{
    // Shift, Ctrl and Alt play no part. The key is left as it is for the focused control.
    if (IsEnter(key))
        Button1Click(sender);
}

RunControls TForm1::ReadRunControls() const
{
    RunControls controls;
    controls.lengthMode = RadioButton1->isChecked();
    controls.digits = CheckBox1->isChecked();
    controls.upperCase = CheckBox2->isChecked();
    controls.lowerCase = CheckBox3->isChecked();
    controls.symbols = CheckBox4->isChecked();
    controls.moreDigits = CheckBox6->isChecked();
    controls.excludedChars = Edit2->text().toStdString();
    // The numbers as the fields show them (8.7 shows as 9, and a run makes 9 characters).
    controls.length = NValEdit1->ShownValue();
    controls.count = NValEdit2->ShownValue();
    controls.pattern = Edit1->text().toStdString();
    return controls;
}

void TForm1::Button1Click(QObject*)
{
    const GenerationSettings settings = SettingsFromControls(ReadRunControls());
    if (!settings.IsRunnable())
        return;

    OutputListBuffer lines;
    const BatchOutcome outcome = GenerateBatch(settings, lines, random_);
    // Replacing the whole text clears the list and fills it in one pass; the view then
    // stands where appending line by line would have left it.
    const std::u16string listText = lines.ListText();
    Memo1->setPlainText(QString::fromStdU16String(listText));
    ScrollToEnd(*Memo1);

    if (outcome == BatchOutcome::boGaveUp) {
        ShowGiveUpWarning();
        return;
    }
    bool copied = true;
    if (CheckBox7->isChecked()) {
        // Selected as the copy was made, so Ctrl+C in the list copies the same again.
        // Selecting from the program does not publish the strings as the X11 primary
        // selection (only the user's own selecting does).
        Memo1->selectAll();
        copied = CopySensitiveText(QString::fromStdU16String(ClipboardText(listText)));
    }
    ScrollUpDisplayLines(*Memo1, RunScrollBackLines);
    if (!copied)
        ShowWarning(FromUtf8(CopyFailedWarning));
}

void TForm1::ShowGiveUpWarning()
{
    ShowWarning(FromUtf8(GiveUpWarning));
}

void TForm1::ShowWarning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, FromUtf8(WarningCaption), text, QMessageBox::NoButton, this);
    // A button of its own, so its caption is "OK" whatever translation is loaded.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    // The window that owns a closed modal box is active again. A window manager sees to
    // that; without one (offscreen, a bare X server) nothing would.
    activateWindow();
}

} // namespace voxtane
