// The text and JSON report of a batch of matches (vyr simulate --matches).
#pragma once

#include "content/match/match_batch.h"

namespace vyr_app {

/// One line per seed, then the summary (text), or one JSON object.
void PrintBatch(const VYR::Content::BatchResult& batch, bool json);

}  // namespace vyr_app
