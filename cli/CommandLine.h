#pragma once

#include "Catalogue.h"
#include "GenArgument.h"
#include "GenerationSettings.h"
#include "UsageError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace voxtane {

inline constexpr std::int32_t MaxGenLength = 1'000'000;
inline constexpr std::uint32_t MaxGenCount = 4'294'967'295u;

enum class GenAction { Generate, ShowStrength, ShowHelp, ShowVersion };

// What one call of voxtane-gen asks for. The texts in Settings are code page 932; the
// number of lines is Count, which may exceed what one batch takes, so Settings.Count is 0.
struct GenCommand {
    GenAction Action = GenAction::Generate;
    GenerationSettings Settings;
    std::uint32_t Count = 10;
    bool CrLf = false;
};

// Reads the arguments after the program's name, GNU style: a long option may be
// abbreviated to any unambiguous prefix and takes its value as "--name=value" or as the
// next argument, a short one as "-lVALUE" or the next argument, and "--" ends the
// options. Options act in order and the last of a repeated one wins; --help and
// --version answer at once. Texts arrive as UTF-8. --each-class is checked against the
// final settings: not with a pattern, nor with fewer characters than classes in use. An
// unpaired surrogate is an error where the parser reaches it, named by the option whose
// value holds it, or else by the argument's place. Errors are in the catalogue's language.
std::variant<GenCommand, UsageError> ParseCommandLine(const std::vector<GenArgument>& arguments,
                                                      const Catalogue& messages);
std::variant<GenCommand, UsageError> ParseCommandLine(const std::vector<std::string>& arguments,
                                                      const Catalogue& messages);

// The settings before any option: those the window starts with.
GenerationSettings DefaultGenSettings();

std::string GenHelpText(const Catalogue& messages);

} // namespace voxtane
