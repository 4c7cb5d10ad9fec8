// What stands between main and a program.
#pragma once

#include <functional>

#include "support/clock.h"
#include "support/console.h"

namespace kelpo {

/// A whole program. It returns at its normal end and throws to end otherwise.
using Program = std::function<void(Console&, Clock&)>;

/// Runs `program` as the routine _MAIN, reports a fatal error once the files are closed, and
/// returns the exit status.
int runProgram(const Program& program, Console& console, Clock& clock);

/// The same on the real screen, keyboard and clock, with Ctrl-C as the interrupt.
int runOnTerminal(const Program& program);

}  // namespace kelpo
