#pragma once

#include <QString>

#include <functional>

namespace voxtane {

// The system default beep (a refused keystroke, a refused character).
void MessageBeep();

// A modal message box with one OK button, used at design time.
void ShowMessage(const QString& message);

// A step that failed outside a run, told in a warning box (caption 警告): `what` on the
// first line, the reason (nullptr: none known) on the next. The box opens once the event
// under way is done, since a box opened inside a focus or key event would run an event
// loop in the middle of it. While one box waits or is open, later failures are dropped:
// a fault that repeats with every event shows once.
void QueueFailureWarning(const char* what, const char* reason) noexcept;

// Tests swap these to count beeps and capture messages and warnings; each returns the
// previous one. Offscreen, QApplication::beep() is silent anyway.
std::function<void()> SetBeepHandler(std::function<void()> handler);
std::function<void(const QString&)> SetShowMessageHandler(std::function<void(const QString&)> handler);
using WarningHandler = std::function<void(const QString& caption, const QString& text)>;
WarningHandler SetWarningHandler(WarningHandler handler);

} // namespace voxtane
