#pragma once

#include <QString>

#include <functional>

namespace voxtane {

// The system default beep (a refused keystroke, a refused character).
void MessageBeep();

// A modal message box with one OK button, used at design time.
void ShowMessage(const QString& message);

// Tests swap these to count beeps and capture messages; each returns the previous one.
// Offscreen, QApplication::beep() is silent anyway.
std::function<void()> SetBeepHandler(std::function<void()> handler);
std::function<void(const QString&)> SetShowMessageHandler(std::function<void(const QString&)> handler);

} // namespace voxtane
