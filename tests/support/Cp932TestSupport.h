#pragma once

#include "Cp932.h"

#include <QByteArray>
#include <QtGlobal>

// A text of a test table, written in UTF-8, as the code page 932 bytes the program holds.
inline QByteArray cp932(const char* utf8)
{
    const auto text = voxtane::Utf8ToCp932(utf8);
    if (!text)
        qFatal("not in code page 932: %s", utf8);
    return QByteArray::fromStdString(*text);
}
