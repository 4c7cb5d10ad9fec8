#include "common/screen.h"

#include <algorithm>
#include <chrono>

#include "support/failure.h"
#include "support/text.h"

namespace kelpo {

void CLRSCR(Console& console) {
  constexpr std::string_view kEscape = "\x1b";
  console.write("(1X,A1,'[H',A1,'[J')", kEscape, kEscape);
}

void WAIT(Clock& clock, int NHUND) {
  constexpr Clock::Duration kTick = std::chrono::milliseconds(10);
  constexpr Clock::Duration kLongestSleep = 5 * kTick;  // how late an interrupt may be noticed
  const Clock::Duration end = clock.now() + NHUND * kTick;
  for (Clock::Duration now = clock.now(); now <= end; now = clock.now()) {
    clock.sleep(std::min(kLongestSleep, end - now + kTick));
    checkInterrupt();
  }
}

std::string framedLine(std::string_view edge, int width, int indent, std::string_view text) {
  return concat(edge, padded(repeated(" ", indent).append(text), width - 2), edge);
}

std::string centredLine(std::string_view edge, int width, std::string_view text) {
  return framedLine(edge, width, (width - 2 - columnCount(text)) / 2, text);
}

}  // namespace kelpo
