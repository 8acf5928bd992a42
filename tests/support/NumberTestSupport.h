#pragma once

#include "NumberText.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

// A number written in a test table as decimal text, read as the control reads it.
inline long double number(const QString& text)
{
    const auto value = voxtane::StrToFloat(text.toStdString());
    if (!value)
        qFatal("bad number in test table: %s", qPrintable(text));
    return *value;
}

// Every digit of the value, so two texts are equal only when the values are.
inline QByteArray exact(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}
