#include "TForm1.h"

#include "ActivationTracker.h"
#include "EventEdge.h"
#include "KeyPreview.h"
#include "QtKeys.h"
#include "SensitiveClipboard.h"
#include "SystemRandomSource.h"
#include "TNValEdit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace voxtane {

TForm1* Form1 = nullptr;

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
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

// Where a failure that ends at a slot's edge happened, for the message on standard error.
constexpr auto Where = "the main window";

} // namespace

// What FormCore asks of the window, done on its widgets.
class TForm1::Host final : public FormHost {
public:
    explicit Host(TForm1& form) : form_(form) {}

    bool IsChecked(ControlId id) const override { return form_.Find<QAbstractButton>(id)->isChecked(); }
    std::string Text(ControlId id) const override { return form_.Find<QLineEdit>(id)->text().toStdString(); }
    long double ShownValue(ControlId id) const override { return form_.Find<TNValEdit>(id)->ShownValue(); }

    void SetListText(std::u16string_view text) override
    {
        form_.Memo1->setPlainText(FromUtf16(text));
        form_.Memo1->ScrollToEnd();
    }
    // Selecting from the program does not publish the strings as the X11 primary
    // selection (only the user's own selecting does).
    void SelectAllOfList() override { form_.Memo1->selectAll(); }
    bool CopySensitiveText(std::u16string_view text, std::string_view) override
    {
        return voxtane::CopySensitiveText(FromUtf16(text));
    }
    void ScrollListUp(int displayLines) override { form_.Memo1->ScrollUpDisplayLines(displayLines); }

    void ShowWarning(std::string_view title, std::string_view text) override
    {
        QMessageBox box(QMessageBox::Warning, FromUtf8(title), FromUtf8(text), QMessageBox::NoButton, &form_);
        // A button of its own, so its caption is "OK" whatever translation is loaded.
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        // The window that owns a closed modal box is active again. A window manager sees
        // to that; without one (offscreen, a bare X server) nothing would.
        form_.activateWindow();
    }

    void SetEnabled(ControlId id, bool enabled) override { form_.controls_.at(id)->setEnabled(enabled); }
    void SetFontColor(ControlId id, SystemColor color) override { form_.Find<LabelPanel>(id)->SetFontColor(color); }
    void SetStrengthHint(std::string_view text) override { form_.Button1->setToolTip(FromUtf8(text)); }

private:
    TForm1& form_;
};

TForm1::TForm1(RandomSource* random, QWidget* parent)
    : QWidget(parent),
      host_(std::make_unique<Host>(*this)),
      ownRandom_(random ? nullptr : std::make_unique<SystemRandomSource>()),
      core_(*host_, random ? *random : *ownRandom_)
{
    ReadLayout();
    ConnectEvents();
    core_.ShowStrengthHint();
}

TForm1::~TForm1() = default;

void TForm1::ConnectEvents()
{
    connect(Button1, &QPushButton::clicked, this, [this] { AtEventEdge(Where, [this] { core_.Button1Click(); }); });
    for (QRadioButton* button : {RadioButton1, RadioButton2}) {
        FollowCheckedWithTabStop(*button);
        // The click that selects a button; the one that loses its tick says nothing.
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            AtEventEdge(Where, [&] {
                FollowCheckedWithTabStop(*button);
                if (checked)
                    core_.RadioButtonClick();
            });
        });
    }
    new KeyPreview(*this, [this](QWidget* focused, QKeyEvent& key) {
        AtEventEdge(Where, [&] {
            if (!FocusedControlKeepsKey(focused, key))
                core_.FormKeyDown(KeyOf(key));
        });
    });
    new ActivationTracker(*this, [this](bool fromOwnWindow) {
        AtEventEdge(Where, [this, fromOwnWindow] { core_.FormActivate(fromOwnWindow); });
    });

    // Every control a run reads, but the count, which plays no part in one string.
    const auto showHint = [this] { AtEventEdge(Where, [this] { core_.ShowStrengthHint(); }); };
    for (QCheckBox* option : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
        connect(option, &QCheckBox::toggled, this, showHint);
    connect(RadioButton1, &QRadioButton::toggled, this, showHint);
    connect(Edit1, &QLineEdit::textChanged, this, showHint);
    connect(Edit2, &QLineEdit::textChanged, this, showHint);
    connect(NValEdit1, &TNValEdit::ValueChanged, this, showHint);
}

} // namespace voxtane
