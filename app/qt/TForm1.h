#pragma once

#include "FormCore.h"
#include "RandomSource.h"

#include <QWidget>

#include <map>
#include <memory>

class QAbstractButton;

namespace voxtane {

class OutputList;

// The main window on Qt: creates its widgets from the window's layout table, reports
// every click and change of them to FormCore, and does what FormCore asks. Of its own it
// keeps only what is Qt's: which activations come back from the program's own windows,
// the mode options' arrow keys, and scrolling the list by display lines. Its controls
// are its children, found by their form names (`Button1`, `CheckBox6`...).
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The window draws from `random`, or from its own CSPRNG source when none is given.
    explicit TForm1(RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    // TForm1Layout.cpp: the window and its widgets from the layout table.
    void ReadLayout();
    QWidget* CreateControl(ControlId id);
    void ConnectEvents();
    void ForwardEvents(const ControlLayout& control);

    // Runs one step of an event handler; what it throws becomes the window's failure
    // warning, shown once the event is done, and goes no further into Qt's event loop.
    template <typename Step>
    void Guarded(Step&& step) noexcept
    {
        try {
            step();
        } catch (...) {
            core_.StepFailed(std::current_exception());
        }
    }

    template <typename Control>
    Control* Find(ControlId id) const
    {
        return qobject_cast<Control*>(controls_.at(id));
    }

    class Host;

    std::map<ControlId, QWidget*> controls_;
    OutputList* list_ = nullptr;
    QAbstractButton* runButton_ = nullptr;
    std::unique_ptr<Host> host_;
    std::unique_ptr<RandomSource> ownRandom_;
    FormCore core_;
};

} // namespace voxtane
