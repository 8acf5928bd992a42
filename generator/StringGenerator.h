#pragma once

#include "BatchOutcome.h"
#include "CharPool.h"
#include "CharacterDraw.h"
#include "ExclusionTable.h"
#include "GenerationSettings.h"
#include "LineSink.h"
#include "RandomSource.h"

#include <optional>
#include <string_view>

namespace voxtane {

// Shown by the window when a batch gives up (UTF-8): under the chosen conditions there
// may be no random string that can be made, so processing stops.
inline constexpr std::string_view GiveUpWarning =
    "指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。";

// Draws one character by rejection: each candidate is the slot that one uniform draw over
// the whole pool picks; an excluded or blank candidate is drawn again. Returns nothing
// when RetryLimit redraws were all rejected too. A batch draws through one table for all
// its characters instead.
std::optional<char> DrawCharacter(const CharPool& pool, const ExclusionTable& exclusions,
                                  RandomSource& random);

// Makes settings.Count lines and hands each finished line to the sink, in order. On a
// give-up the line being built is dropped and no further line is started; lines already
// delivered stay delivered. The settings must be runnable.
//
// Pattern mode walks the pattern by code page 932 characters: a two-byte character is
// copied whole (a lead byte at the very end alone), a placeholder byte is replaced by a
// drawn character and any other byte is copied, even when it is an excluded character.
BatchOutcome GenerateBatch(const GenerationSettings& settings, LineSink& sink,
                           RandomSource& random);

} // namespace voxtane
