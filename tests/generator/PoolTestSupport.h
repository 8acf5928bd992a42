#pragma once

#include "CharPool.h"
#include "GenerationSettings.h"

#include <string>

// Length-mode class options as flags, so test tables can name option sets in one column.
enum PoolOption {
    NoOptions = 0,
    Digits = 1,
    UpperCase = 2,
    LowerCase = 4,
    Symbols = 8,
    MoreDigits = 16,
    AllOptions = Digits | UpperCase | LowerCase | Symbols | MoreDigits,
};

inline voxtane::GenerationSettings LengthSettings(int options)
{
    voxtane::GenerationSettings settings;
    settings.Mode = voxtane::GenerationMode::gmLength;
    settings.UseDigits = options & Digits;
    settings.UseUpperCase = options & UpperCase;
    settings.UseLowerCase = options & LowerCase;
    settings.UseSymbols = options & Symbols;
    settings.MoreDigits = options & MoreDigits;
    return settings;
}

inline std::string SlotsOf(const voxtane::CharPool& pool)
{
    std::string layout;
    for (std::size_t i = 0; i < pool.SlotCount(); ++i)
        layout += pool.Slot(i);
    return layout;
}

// The 31 symbols by code, in slot order.
inline const std::string SymbolBytes =
    "\x2D\x5F\x40\x2A\x2B\x2F\x2E\x2C\x3C\x3E\x5B\x5D\x7B\x7D\x60\x3A"
    "\x3B\x5C\x22\x21\x23\x24\x25\x26\x27\x28\x29\x3D\x7E\x5E\x7C";
