#pragma once

#include <QWidget>
#include <QtTest>

#include <initializer_list>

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

// Several controls of one class by their names, in that order.
template <typename Control>
QList<Control*> AllNamed(const QWidget& form, std::initializer_list<const char*> names)
{
    QList<Control*> controls;
    for (const char* name : names)
        controls << Named<Control>(form, name);
    return controls;
}
