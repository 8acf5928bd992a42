// The window's widgets, made from its layout table: each control created in turn with its
// stored properties, the numeric fields marked as reading them; when every control is
// made, each numeric field's Loaded shows its value once.
#include "TForm1.h"

#include "Cp932FieldValidator.h"
#include "FormLayout.h"
#include "LabelPanel.h"
#include "OutputList.h"
#include "TNValEdit.h"
#include "WindowIcon.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace voxtane {
namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The Windows faces the layout names, drawn by the free faces closest to them.
void InstallFontSubstitutes()
{
    QFont::insertSubstitution(FromUtf8(Font(FontFace::Window).face), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(FromUtf8(Font(FontFace::Label).face), QStringLiteral("IPAPGothic"));
}

QFont StoredFont(FontFace face)
{
    QFont font(FromUtf8(Font(face).face));
    font.setPixelSize(Font(face).pixelHeight);
    return font;
}

// A text field holds its length in code page 932 bytes.
QWidget* CreateTextField(QWidget* parent, const ControlLayout& layout)
{
    auto* field = new QLineEdit(parent);
    // The validator is in place before the text, so the stored text passes it too.
    field->setValidator(new Cp932FieldValidator(layout.maxLength, field));
    field->setText(FromUtf8(layout.caption));
    return field;
}

QWidget* CreateOutputList(QWidget* parent)
{
    auto* list = new OutputList(parent);
    list->setReadOnly(true);
    list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the list, as in any dialog; a run replaces the text, so no undo is kept.
    list->setTabChangesFocus(true);
    list->setUndoRedoEnabled(false);
    // The list has no label panel of its own, so it names itself.
    list->setAccessibleName(FromUtf8(OutputListName));
    list->setAccessibleDescription(FromUtf8(OutputListDescription));
    // Code page 932 text needs no OpenType shaping, and the list's face draws the same
    // pixels without it; laying out the thousand lines a run scrolls back then costs
    // some 40% less.
    QFont listFont = list->font();
    listFont.setStyleStrategy(QFont::PreferNoShaping);
    list->setFont(listFont);
    return list;
}

QWidget* CreateWidget(QWidget* parent, const ControlLayout& layout)
{
    const QString caption = FromUtf8(layout.caption);
    switch (layout.kind) {
    case ControlKind::Panel:
        return new QFrame(parent);
    case ControlKind::Bevel: {
        // Drawn only, under the controls that share its place.
        auto* bevel = new QFrame(parent);
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
        return bevel;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(caption, parent);
    case ControlKind::LabelPanel:
        return new LabelPanel(caption, parent);
    case ControlKind::NumericField:
        return new TNValEdit(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(caption, parent);
    case ControlKind::TextField:
        return CreateTextField(parent, layout);
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::List:
        return CreateOutputList(parent);
    }
    return nullptr;
}

} // namespace

QWidget* TForm1::CreateControl(ControlId id)
{
    if (id == ControlId::Window)
        return this;
    if (const auto made = controls_.find(id); made != controls_.end())
        return made->second;
    // A container listed after its controls is made when the first of them is.
    const ControlLayout& layout = Layout(id);
    QWidget* control = CreateWidget(CreateControl(layout.parent), layout);
    control->setObjectName(FromUtf8(layout.name));
    const DesignRect& bounds = layout.bounds;
    control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    if (layout.font != FontFace::Window)
        control->setFont(StoredFont(layout.font));
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setChecked(layout.checked);
    control->setEnabled(layout.enabled);
    controls_[id] = control;
    return control;
}

void TForm1::ReadLayout()
{
    InstallFontSubstitutes();
    setObjectName(FromUtf8(Form1Layout.name));
    setWindowTitle(FromUtf8(Form1Layout.caption));
    // A fixed single border with the system menu and the minimise button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (Form1Layout.maximiseButtonOnQt)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(Form1Layout.clientWidth, Form1Layout.clientHeight);
    setFont(StoredFont(FontFace::Window));
    setWindowIcon(VoxtaneIcon());

    std::vector<TNValEdit*> numericFields;
    for (const ControlLayout& layout : FormControls()) {
        QWidget* control = CreateControl(layout.id);
        if (layout.kind == ControlKind::List)
            list_ = qobject_cast<OutputList*>(control);
        if (layout.kind == ControlKind::Button)
            runButton_ = qobject_cast<QAbstractButton*>(control);
        if (const NumericFieldLayout* stored = StoredProperties(layout.id)) {
            numericFields.push_back(qobject_cast<TNValEdit*>(control));
            ApplyStoredProperties(*numericFields.back(), *stored);
        }
    }
    // Each widget lies above those made before it, as the table's order has it. Tab
    // follows the same order. Each label panel names its field to assistive
    // technology; no caption carries a mnemonic, so the tie adds no shortcut.
    QWidget* previous = nullptr;
    for (const ControlLayout& layout : FormControls()) {
        QWidget* control = controls_.at(layout.id);
        if (layout.kind == ControlKind::LabelPanel)
            Find<LabelPanel>(layout.id)->setBuddy(controls_.at(FieldNamedBy(layout.id)));
        if (!IsTabStop(layout.kind))
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }

    for (TNValEdit* field : numericFields)
        field->SetReading(false);
    for (TNValEdit* field : numericFields)
        field->Loaded();
}

} // namespace voxtane
