/*
 * Builds the slot pools that characters are drawn from. Each mode has a fixed slot layout, and
 * each switched-on class is written into its own range while switched-off ones stay blank, so a
 * class's slots never move whatever else is on. The static checks keep each layout's end equal to
 * the pool size the header declares.
 */
#include "CharPoolBuilders.h"

namespace voxtane {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view UpperCase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view LowerCase = "abcdefghijklmnopqrstuvwxyz";

static_assert(SymbolTable.size() == 31);

// First slots of each class; length and pattern mode share the first three.
constexpr std::size_t DigitSlots = 0;
constexpr std::size_t UpperCaseSlots = 10;
constexpr std::size_t LowerCaseSlots = 36;
constexpr std::size_t SymbolSlots = 62;
// With both UseDigits and MoreDigits on, each digit has a weight of four out of 123; for example
// '7' sits at slots 7, 100, 110 and 120.
constexpr std::size_t ExtraDigitSlots[] = {93, 103, 113};

static_assert(ExtraDigitSlots[2] + Digits.size() == LengthPoolSlots);
static_assert(LowerCaseSlots + LowerCase.size() == PatternPoolSlots);

} // namespace

CharPool BuildLengthPool(const GenerationSettings& settings)
{
    CharPool pool(LengthPoolSlots);
    if (settings.UseDigits)
        pool.Put(DigitSlots, Digits);
    if (settings.UseUpperCase)
        pool.Put(UpperCaseSlots, UpperCase);
    if (settings.UseLowerCase)
        pool.Put(LowerCaseSlots, LowerCase);
    if (settings.UseSymbols)
        pool.Put(SymbolSlots, SymbolTable);
    // The extra copies are written whether or not UseDigits is on, so MoreDigits alone still gives
    // each digit three slots.
    if (settings.MoreDigits) {
        for (std::size_t first : ExtraDigitSlots)
            pool.Put(first, Digits);
    }
    return pool;
}

// A byte that is not a placeholder leaves all 62 slots blank.
CharPool BuildPatternPool(char placeholder)
{
    CharPool pool(PatternPoolSlots);
    if (placeholder == '0' || placeholder == 'H' || placeholder == 'h')
        pool.Put(DigitSlots, Digits);
    if (placeholder == 'X' || placeholder == 'H')
        pool.Put(UpperCaseSlots, UpperCase);
    if (placeholder == 'x' || placeholder == 'h')
        pool.Put(LowerCaseSlots, LowerCase);
    return pool;
}

bool IsPlaceholder(char byte)
{
    return byte == '0' || byte == 'X' || byte == 'x' || byte == 'H' || byte == 'h';
}

} // namespace voxtane
