#pragma once

#include "FormCore.h"
#include "LabelPanel.h"
#include "OutputList.h"
#include "RandomSource.h"

#include <QWidget>

#include <map>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace voxtane {

class TNValEdit;

// The main window on Qt: creates its widgets from the window's layout table, reports
// their events to FormCore, and does what FormCore asks. Of its own it keeps only what
// is Qt's: which activations come back from the program's own windows, and scrolling the
// list by display lines.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The window draws from `random`, or from its own CSPRNG source when none is given.
    explicit TForm1(RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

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
    // TForm1Layout.cpp: the window and its widgets from the layout table.
    void ReadLayout();
    QWidget* CreateControl(ControlId id);
    void ConnectEvents();

    template <typename Control>
    Control* Find(ControlId id) const
    {
        return qobject_cast<Control*>(controls_.at(id));
    }

    class Host;

    std::map<ControlId, QWidget*> controls_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<RandomSource> ownRandom_;
    FormCore core_;
};

// The main window of the running program, as the start-up creates it.
extern TForm1* Form1;

} // namespace voxtane
