#pragma once

namespace voxtane {

enum class BatchOutcome {
    boCompleted,  // every line was delivered
    boGaveUp,     // a character position exhausted its redraws; the batch stopped there
};

} // namespace voxtane
