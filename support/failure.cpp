/*
 * Carries a fatal error outwards and turns two kinds of pending state into exceptions. While a
 * FatalError unwinds, routine() and locatingErrors() add names and a place to it, which report()
 * joins into lines. Arithmetic faults and interrupts wait as flags until checkArithmetic() or
 * checkInterrupt() polls them.
 */
#include "support/failure.h"

#include <cfenv>
#include <csignal>
#include <utility>

namespace kelpo {
namespace {

// The one mutable global of the project: a signal handler can reach nothing else.
volatile std::sig_atomic_t interruptPending = 0;

}  // namespace

FatalError::FatalError(const std::string& reason, std::string place)
    : std::runtime_error(reason), place_(std::move(place)) {}

void FatalError::locate(std::string place) {
  // The first place wins, so the innermost locatingErrors() decides and outer ones cannot
  // overwrite it.
  if (place_.empty()) place_ = std::move(place);
}

void FatalError::remark(std::string text) { remark_ = std::move(text); }

void FatalError::leave(std::string_view routineName) { callChain_.emplace_back(routineName); }

std::vector<std::string> FatalError::report() const {
  std::vector<std::string> lines{"FATAL ERROR: " + (place_.empty() ? "" : place_ + ": ") + what()};
  if (!remark_.empty()) lines.push_back("  " + remark_);
  std::string chain;
  for (const std::string& name : callChain_) {
    // Names A and then B give "  in A, called from B".
    chain += (chain.empty() ? "  in " : ", called from ") + name;
  }
  if (!chain.empty()) lines.push_back(chain);
  return lines;
}

void checkArithmetic() {
  const int faults = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  if (faults == 0) return;
  // Cleared before throwing, or the next check would report the same fault again.
  std::feclearexcept(FE_ALL_EXCEPT);
  // An invalid operation is usually the consequence of one of the other two.
  if ((faults & FE_DIVBYZERO) != 0) throw FatalError("floating-point division by zero");
  if ((faults & FE_OVERFLOW) != 0) throw FatalError("floating-point overflow");
  throw FatalError("invalid floating-point operation");
}

void requestInterrupt() noexcept { interruptPending = 1; }

void checkInterrupt() {
  if (interruptPending == 0) return;
  interruptPending = 0;
  throw ProgramStop{kExitInterrupted};
}

}  // namespace kelpo
