// What both fuzzers hold the programs to. A broken promise aborts, which libFuzzer reports.
#pragma once

#include <string>
#include <string_view>

#include "tests/harness/harness.h"

namespace kelpo::test {

void require(bool kept, std::string_view promise, std::string_view evidence);

/// The message that ended the run; empty when there is none.
std::string_view lastFatalError(const Outcome& outcome);

/// Status 0, or status 4 with a message that is not about a mistake in the program.
void requireOrderlyEnd(const Outcome& outcome);

/// Runs the deck `name` as KELPOQRN does, for at most `steps` steps of a few sweeps each, and reads
/// back the restart deck. No line written may hold a NaN or an Inf that the deck did not.
Outcome runBriefly(const std::string& name, int steps);

}  // namespace kelpo::test
