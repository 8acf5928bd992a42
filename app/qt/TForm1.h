#pragma once

#include "LabelPanel.h"
#include "OutputList.h"
#include "RandomSource.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace voxtane {


class TNValEdit;
struct RunControls;

// The main window: the run settings, the run command and the output list. Its controls
// are created from the stored layout (TForm1Layout.cpp); its handlers keep no state.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The window draws from `random`, or from its own CSPRNG source when none is given.
    explicit TForm1(RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // Event handlers; `sender` is the control that raised the event and is not used.
    void Button1Click(QObject* sender);
    void FormActivate(QObject* sender);
    void FormKeyDown(QObject* sender, QKeyEvent& key);
    void RadioButtonClick(QObject* sender);

    // The controls, owned by the window through Qt's parent chain.
    QPushButton* Button1 = nullptr;
    TNValEdit* NValEdit1 = nullptr;
    LabelPanel* Panel1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    LabelPanel* Panel2 = nullptr;
    TNValEdit* NValEdit2 = nullptr;
    LabelPanel* Panel3 = nullptr;
    OutputList* Memo1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QLineEdit* Edit1 = nullptr;
    LabelPanel* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;

private:
    // Creates the controls and applies the stored properties (TForm1Layout.cpp).
    void ReadLayout();
    void ConnectEvents();
    RunControls ReadRunControls() const;
    void ShowGiveUpWarning();
    // A modal warning box, captioned "警告", with one OK button.
    void ShowWarning(const QString& text);
    // Keeps the run button's tooltip on the strength of the current settings.
    void ShowStrengthHint();

    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource& random_;
};

// The main window of the running program, as the start-up creates it.
extern TForm1* Form1;

} // namespace voxtane
