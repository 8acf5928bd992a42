#pragma once

#include "FailureReporter.h"

#include <QString>

#include <functional>

namespace voxtane {

// The system default beep (a refused keystroke, a refused character).
void MessageBeep();

// A modal message box with one OK button, used at design time.
void ShowMessage(const QString& message);

// The program's failure reporter on Qt, shared by the window and its numeric fields: its
// box is a QMessageBox owned by the active window, shown from a queued call once the
// event under way is done; its last resort is standard error and a beep.
FailureReporter& Failures();

// Tests swap these to count beeps and capture messages and warnings; each returns the
// previous one. Offscreen, QApplication::beep() is silent anyway.
std::function<void()> SetBeepHandler(std::function<void()> handler);
std::function<void(const QString&)> SetShowMessageHandler(std::function<void(const QString&)> handler);
using WarningHandler = std::function<void(const QString& caption, const QString& text)>;
WarningHandler SetWarningHandler(WarningHandler handler);

} // namespace voxtane
