#include "TForm1.h"

#include "ActivationTracker.h"
#include "KeyPreview.h"
#include "LabelPanel.h"
#include "ModeOptionKeys.h"
#include "OutputList.h"
#include "PlatformServices.h"
#include "QtKeys.h"
#include "SensitiveClipboard.h"
#include "SystemRandomSource.h"
#include "TNValEdit.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace voxtane {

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
        form_.list_->setPlainText(FromUtf16(text));
        form_.list_->ScrollToEnd();
    }
    // Selecting from the program does not publish the strings as the X11 primary
    // selection (only the user's own selecting does).
    void SelectAllOfList() override { form_.list_->selectAll(); }
    bool CopySensitiveText(std::u16string_view text, std::string_view) override
    {
        return voxtane::CopySensitiveText(FromUtf16(text));
    }
    void ScrollListUp(int displayLines) override { form_.list_->ScrollUpDisplayLines(displayLines); }

    FailureReporter& Failures() override { return voxtane::Failures(); }

    void SetEnabled(ControlId id, bool enabled) override { form_.controls_.at(id)->setEnabled(enabled); }
    void SetCaptionTone(ControlId id, CaptionTone tone) override { form_.Find<LabelPanel>(id)->SetTone(tone); }
    void SetStrengthHint(std::string_view text) override { form_.runButton_->setToolTip(FromUtf8(text)); }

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
    for (const ControlLayout& control : FormControls())
        ForwardEvents(control);
    new KeyPreview(*this, [this](QWidget* focused, QKeyEvent& key) {
        Guarded([&] {
            if (!FocusedControlKeepsKey(focused, key))
                core_.FormKeyDown(KeyOf(key));
        });
    });
    new ActivationTracker(*this, [this](bool fromOwnWindow) {
        Guarded([this, fromOwnWindow] { core_.FormActivate(fromOwnWindow); });
    });
}

// Every click of a button and every change of a text or a number goes to the core.
void TForm1::ForwardEvents(const ControlLayout& control)
{
    const ControlId id = control.id;
    QWidget* widget = controls_.at(id);
    if (auto* field = qobject_cast<TNValEdit*>(widget)) {
        connect(field, &TNValEdit::ValueChanged, this, [this, id] { Guarded([&] { core_.Changed(id); }); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id] { Guarded([&] { core_.Changed(id); }); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { Guarded([&] { core_.Clicked(id); }); });
    }
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        FollowCheckedWithTabStop(*option);
        connect(option, &QRadioButton::toggled, this, [option] { FollowCheckedWithTabStop(*option); });
        new ModeOptionKeys(*option, [this, id](bool forward) {
            Guarded([&] {
                QAbstractButton* reached = Find<QAbstractButton>(NextModeOption(id, forward));
                reached->setFocus(Qt::TabFocusReason);
                reached->click();
            });
        });
    }
}

} // namespace voxtane
