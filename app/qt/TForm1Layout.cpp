// The stored layout of the main window, applied as the form loader would: each control is
// created in turn with its stored properties, the numeric fields with their reading state
// set and their own properties in declaration order; when every control is read, each
// numeric field's Loaded shows its value once.
#include "TForm1.h"

#include "Cp932FieldValidator.h"
#include "OutputList.h"
#include "LabelPanel.h"
#include "TNValEdit.h"
#include "WindowIcon.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>
#include <utility>

namespace voxtane {
namespace {

// Code page 932 bytes each text field holds at most.
constexpr int TextFieldByteLimit = 100;

// The Windows faces the layout names, and the free faces closest to them.
constexpr auto WindowFace = "ＭＳ ゴシック";
constexpr auto LabelFace = "ＭＳ Ｐゴシック";

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QString::fromUtf8(WindowFace), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QString::fromUtf8(LabelFace), QStringLiteral("IPAPGothic"));
}

// A character height of 13 pixels, no style.
QFont StoredFont(const char* face)
{
    QFont font(QString::fromUtf8(face));
    font.setPixelSize(13);
    return font;
}

template <typename Control>
Control* Create(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// A label panel: a caption centred in a one-pixel lowered bevel, never a tab stop. It draws
// its caption in its font colour, the window text colour, even while disabled: only the
// mode switch greys it.
LabelPanel* CreateLabelPanel(QWidget* parent, const char* name, int left, int top, int width,
                             int height, const char* caption)
{
    auto* panel = Create<LabelPanel>(parent, name, left, top, width, height);
    panel->setText(QString::fromUtf8(caption));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(StoredFont(LabelFace));
    panel->SetFontColor(SystemColor::clWindowText);
    return panel;
}

// A framing bevel: drawn only, under the controls created after it.
QFrame* CreateBevel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* bevel = Create<QFrame>(parent, name, left, top, width, height);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}

QCheckBox* CreateCheckBox(QWidget* parent, const char* name, int left, int top, int width,
                          int height, const char* caption)
{
    auto* box = Create<QCheckBox>(parent, name, left, top, width, height);
    box->setText(QString::fromUtf8(caption));
    box->setChecked(true);
    return box;
}

QLineEdit* CreateTextField(QWidget* parent, const char* name, int left, int top, int width,
                           int height, std::string_view text)
{
    auto* field = Create<QLineEdit>(parent, name, left, top, width, height);
    // The validator is in place before the text, so the stored text passes it too.
    field->setValidator(new Cp932FieldValidator(TextFieldByteLimit, field));
    field->setText(FromUtf8(text));
    return field;
}

} // namespace

void TForm1::ReadLayout()
{
    InstallFontSubstitutes();

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Voxtane"));
    // A fixed single border with the system menu and the minimise button. A maximise
    // button is left off: the window has one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(357, 317);
    setFont(StoredFont(WindowFace));
    setWindowIcon(VoxtaneIcon());

    Panel5 = Create<QFrame>(this, "Panel5", 4, 0, 350, 117);
    Panel5->setFrameShape(QFrame::NoFrame);
    Bevel1 = CreateBevel(Panel5, "Bevel1", 0, 0, 350, 89);
    Bevel2 = CreateBevel(Panel5, "Bevel2", 0, 87, 350, 30);
    RadioButton1 = Create<QRadioButton>(Panel5, "RadioButton1", 4, 4, 108, 21);
    RadioButton1->setText(QStringLiteral("桁指定方式"));
    RadioButton1->setChecked(true);
    RadioButton2 = Create<QRadioButton>(Panel5, "RadioButton2", 3, 90, 109, 21);
    RadioButton2->setText(QStringLiteral("パターン方式"));

    Button1 = Create<QPushButton>(this, "Button1", 288, 144, 65, 21);
    Button1->setText(QStringLiteral("実\u3000行"));
    Button1->setFont(StoredFont(LabelFace));
    Button1->setAutoDefault(false);

    NValEdit1 = Create<TNValEdit>(this, "NValEdit1", 224, 4, 37, 21);
    NValEdit1->SetReading(true);
    NValEdit1->SetMaxDigits(2);
    NValEdit1->SetFixDecimal(0);
    NValEdit1->SetZeroDisplay(true);
    NValEdit1->SetValue(8);

    Panel1 = CreateLabelPanel(this, "Panel1", 140, 4, 81, 21, "桁数指定");

    Edit2 = CreateTextField(this, "Edit2", 80, 120, 273, 21, DefaultExcludedChars);
    Panel2 = CreateLabelPanel(this, "Panel2", 4, 120, 73, 21, "除外文字");

    NValEdit2 = Create<TNValEdit>(this, "NValEdit2", 80, 144, 41, 21);
    NValEdit2->SetReading(true);
    NValEdit2->SetMaxDigits(4);
    NValEdit2->SetFixDecimal(0);
    NValEdit2->SetZeroDisplay(true);
    NValEdit2->SetValue(10);
    NValEdit2->SetPutAComma(false);

    Panel3 = CreateLabelPanel(this, "Panel3", 4, 144, 73, 21, "回数指定");

    Memo1 = Create<OutputList>(this, "Memo1", 4, 168, 349, 141);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the list, as in any dialog; a run replaces the text, so no undo is kept.
    Memo1->setTabChangesFocus(true);
    Memo1->setUndoRedoEnabled(false);
    // The list has no label panel of its own, so it names itself.
    Memo1->setAccessibleName(FromUtf8(OutputListName));
    Memo1->setAccessibleDescription(FromUtf8(OutputListDescription));
    // Code page 932 text needs no OpenType shaping, and the list's face draws the same
    // pixels without it; laying out the thousand lines a run scrolls back then costs
    // some 40% less.
    QFont listFont = Memo1->font();
    listFont.setStyleStrategy(QFont::PreferNoShaping);
    Memo1->setFont(listFont);

    GroupBox1 = Create<QGroupBox>(this, "GroupBox1", 8, 25, 342, 60);
    GroupBox1->setTitle(QStringLiteral("オプション指定"));
    CheckBox1 = CreateCheckBox(GroupBox1, "CheckBox1", 8, 16, 65, 21, "数字");
    CheckBox2 = CreateCheckBox(GroupBox1, "CheckBox2", 8, 36, 161, 21, "アルファベット大文字");
    CheckBox3 = CreateCheckBox(GroupBox1, "CheckBox3", 176, 36, 161, 21, "アルファベット小文字");
    CheckBox4 = CreateCheckBox(GroupBox1, "CheckBox4", 228, 16, 57, 21, "記号");
    CheckBox6 = CreateCheckBox(GroupBox1, "CheckBox6", 76, 16, 133, 21, "数字比率を高めに");

    Edit1 = CreateTextField(this, "Edit1", 224, 92, 125, 21, DefaultPattern);
    Edit1->setEnabled(false);
    Panel4 = CreateLabelPanel(this, "Panel4", 140, 92, 81, 21, "パターン指定");
    Panel4->setEnabled(false);

    CheckBox7 = CreateCheckBox(this, "CheckBox7", 128, 144, 153, 21, "クリップボードに保存");

    // Each label panel names its field to assistive technology. No caption carries a
    // mnemonic, so the tie adds no shortcut and changes neither the drawing nor the tab order.
    const std::pair<QLabel*, QWidget*> labelledFields[] = {
        {Panel1, NValEdit1}, {Panel2, Edit2}, {Panel3, NValEdit2}, {Panel4, Edit1}};
    for (const auto& [panel, field] : labelledFields)
        panel->setBuddy(field);

    // Tab order: each container's controls in its own order, containers in the window's.
    QWidget* const tabOrder[] = {RadioButton1, RadioButton2, NValEdit1, CheckBox1, CheckBox6,
                                 CheckBox4,    CheckBox2,    CheckBox3, Edit1,     Edit2,
                                 NValEdit2,    CheckBox7,    Button1,   Memo1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (TNValEdit* field : {NValEdit1, NValEdit2})
        field->SetReading(false);
    for (TNValEdit* field : {NValEdit1, NValEdit2})
        field->Loaded();
}

} // namespace voxtane
