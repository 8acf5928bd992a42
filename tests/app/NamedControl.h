#pragma once

#include <QWidget>
#include <QtTest>

// A control of the window by the form's name of it (`Button1`, `CheckBox6`), as the
// window's description cites it.
template <typename Control = QWidget>
Control* Named(const QWidget& form, const char* name)
{
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("the window has no control %s of that class", name);
    return control;
}
