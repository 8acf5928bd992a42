// The rule of the window's text fields (Cp932FieldFilter, FitCp932Edit): code page 932
// text of at most 100 bytes, one line, a beep for a refused character.
//
// Input: edits of one field, each three bytes and a text up to the next 0xFF: what the
// edit does (bits 0-1 insert at a place, replace a stretch, delete a stretch, put the text
// in place of everything; bit 2 the text is raw UTF-16, little-endian, which may hold a
// lone surrogate; bit 3 also fit the text as an edit of its own against the field's last
// proposal, neither of them filtered, with the caret at the edit's place), the place and
// the stretch's length, in characters of UTF-16.
//
// Invariants, for every edit through the filter:
// - the field's text fits 100 code page 932 bytes and holds only characters the code page
//   holds, each in the code page's own form (the yen sign as the backslash 0x5C);
// - the text the edit left alone (before and after its stretch) is kept as it was, and of
//   what it put in only the characters the code page cannot hold are dropped, the rest
//   going in, in order, as the code page writes them, up to the first line break or the
//   first character that no longer fits; the beep flag is set exactly when something was
//   dropped; the caret stands after the part put in.
// For an unfiltered edit: the result fits, holds only the code page's characters, keeps
// them in the order of the proposal, says so when it dropped one the code page lacks, and
// its caret lies within it.
#include "Cp932.h"
#include "Cp932FieldFilter.h"
#include "FormLayout.h"
#include "FuzzSupport.h"
#include "Utf16Text.h"

using namespace voxtane;

namespace {

const int ByteLimit = Layout(ControlId::PatternField).maxLength;

std::string Utf8Of(std::u16string_view text)
{
    return Utf16ToUtf8(text);
}

// The characters of a UTF-16 text, a surrogate pair as one, a lone surrogate as one too.
std::vector<std::u16string> Characters(std::u16string_view text)
{
    std::vector<std::u16string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const bool pair = text[at] >= 0xD800 && text[at] <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00
                          && text[at + 1] <= 0xDFFF;
        const std::size_t length = pair ? 2 : 1;
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

bool IsLoneSurrogate(std::u16string_view character)
{
    return character.size() == 1 && character[0] >= 0xD800 && character[0] <= 0xDFFF;
}

// A character as code page 932 holds it: its bytes and its own form in UTF-16; nothing
// when the code page cannot hold it.
struct HeldCharacter {
    std::string bytes;
    std::u16string form;
};

std::optional<HeldCharacter> Held(std::u16string_view character)
{
    if (IsLoneSurrogate(character))
        return std::nullopt;
    const auto bytes = Utf8ToCp932(Utf8Of(character));
    if (!bytes)
        return std::nullopt;
    return HeldCharacter{*bytes, Utf8ToUtf16(Cp932ToUtf8(*bytes))};
}

std::size_t Cp932Size(std::u16string_view text)
{
    const auto bytes = Utf8ToCp932(Utf8Of(text));
    FUZZ_REQUIRE(bytes.has_value());
    return bytes->size();
}

// The field's text fits and holds only the code page's own characters.
void CheckFieldText(std::u16string_view text)
{
    const auto bytes = Utf8ToCp932(Utf8Of(text));
    FUZZ_REQUIRE(bytes.has_value());
    FUZZ_REQUIRE(bytes->size() <= std::size_t(ByteLimit));
    FUZZ_REQUIRE(Utf8ToUtf16(Cp932ToUtf8(*bytes)) == text);
}

// What an insertion puts in, written out once more: characters the code page lacks are
// dropped, the rest go in as the code page writes them while they fit `budget` bytes; a
// line break or the first that does not fit ends it.
struct Insertion {
    std::u16string text;
    bool dropped = false;
};

Insertion Insert(std::u16string_view inserted, std::size_t budget)
{
    Insertion result;
    std::size_t used = 0;
    for (const std::u16string& character : Characters(inserted)) {
        if (character == u"\r" || character == u"\n")
            break;
        const auto held = Held(character);
        if (!held) {
            result.dropped = true;
            continue;
        }
        if (used + held->bytes.size() > budget)
            break;
        used += held->bytes.size();
        result.text += held->form;
    }
    return result;
}

// Whether `kept`'s characters appear in `proposed`, in order, each in the code page's form.
bool KeptInOrder(std::u16string_view kept, std::u16string_view proposed)
{
    const std::vector<std::u16string> keptCharacters = Characters(kept);
    std::size_t next = 0;
    for (const std::u16string& character : Characters(proposed)) {
        if (next == keptCharacters.size())
            break;
        const auto held = Held(character);
        if (held && held->form == keptCharacters[next])
            ++next;
    }
    return next == keptCharacters.size();
}

void CheckUnfiltered(std::u16string_view before, std::u16string_view after, int cursor)
{
    const Cp932FieldEdit edit = FitCp932Edit(before, after, cursor, ByteLimit);
    CheckFieldText(edit.text);
    FUZZ_REQUIRE(edit.cursor >= 0 && std::size_t(edit.cursor) <= edit.text.size());
    FUZZ_REQUIRE(KeptInOrder(edit.text, after));
    if (edit.refused) {
        bool lacking = false;
        for (const std::u16string& character : Characters(after))
            lacking |= !Held(character).has_value();
        FUZZ_REQUIRE(lacking);
    }
}

std::u16string RawUtf16(std::string_view bytes)
{
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    Cp932FieldFilter filter(ByteLimit);
    std::u16string field;  // what the filter last let through
    std::u16string lastProposal;
    for (int edits = 0; !input.Empty() && edits < 32; ++edits) {
        const std::uint8_t what = input.Byte();
        std::size_t from = input.Byte();
        std::size_t length = input.Byte();
        const std::string text = input.Text();
        const std::u16string inserted = (what & 4) ? RawUtf16(text) : Utf8ToUtf16(text);
        FuzzNote() = "field '" + Utf8Of(field) + "', putting in '" + Utf8Of(inserted) + "'";

        from = std::min(from, field.size());
        switch (what & 3) {
        case 0: length = 0; break;
        case 1: length = std::min(length, field.size() - from); break;
        case 2: length = std::min(length, field.size() - from); break;
        case 3: from = 0; length = field.size(); break;
        }
        const std::u16string put = (what & 3) == 2 ? std::u16string() : inserted;
        const std::u16string proposed = field.substr(0, from) + put + field.substr(from + length);
        const int caret = static_cast<int>(from + put.size());
        if (what & 8)
            CheckUnfiltered(inserted, lastProposal, static_cast<int>(from));
        lastProposal = proposed;

        const Cp932FieldEdit edit = filter.Fit(proposed, caret);
        CheckFieldText(edit.text);
        const std::u16string front = field.substr(0, from);
        const std::u16string back = field.substr(from + length);
        const Insertion expected = Insert(put, std::size_t(ByteLimit) - Cp932Size(front) - Cp932Size(back));
        FUZZ_REQUIRE(edit.text == front + expected.text + back);
        FUZZ_REQUIRE(edit.refused == expected.dropped);
        FUZZ_REQUIRE(edit.cursor == static_cast<int>(front.size() + expected.text.size()));
        field = edit.text;
    }
    return 0;
}
