#pragma once

namespace voxtane {

enum class BatchOutcome {
    boCompleted,  // every line was delivered
    boGaveUp,     // a character position exhausted its redraws; the batch stopped there
    boRuleUnmet,  // each-class batches: every draw of one line missed a class; stopped there
};

} // namespace voxtane
