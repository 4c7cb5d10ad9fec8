/*
 * Clears the console, waits, and draws the disclaimer box for title screens. Output and time go
 * through the Console and Clock that the caller passes in, and nothing is kept between calls.
 * showDisclaimer clears the screen itself and ends with a pause.
 */
#include "common/screen.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "support/failure.h"
#include "support/text.h"

namespace kelpo {
namespace {

constexpr std::array<std::string_view, 12> kDisclaimer = {
    "This program was prepared as an account of work sponsored by Quorvane.",
    "It is provided as it is. Neither the sponsor nor the developer, nor any",
    "of their employees, makes any warranty, express or implied, as to the",
    "accuracy, completeness or usefulness of the program or of its results,",
    "or accepts any liability for loss or damage that arises from their use.",
    "",
    "A simulation is only as good as the data that it is given and the",
    "assumptions of its method. The results are estimates: check them against",
    "field data and engineering judgement before you base a decision on them.",
    "",
    "The mention of a method or a product does not mean that the sponsor",
    "recommends it.",
};

}  // namespace

void CLRSCR(Console& console) {
  constexpr std::string_view kEscape = "\x1b";
  // The cursor must go home first, because the second sequence erases only from the cursor to the
  // end of the screen.
  console.write("(1X,A1,'[H',A1,'[J')", kEscape, kEscape);
}

void WAIT(Clock& clock, int NHUND) {
  constexpr Clock::Duration kTick = std::chrono::milliseconds(10);
  constexpr Clock::Duration kLongestSleep = 5 * kTick;  // how late an interrupt may be noticed
  const Clock::Duration end = clock.now() + NHUND * kTick;
  for (Clock::Duration now = clock.now(); now <= end; now = clock.now()) {
    // The extra tick carries the clock past `end`; without it the loop would spin on sleeps of
    // zero when `now` equals `end`. For NHUND = 12 the sleeps are 50, 50 and 30 ms.
    clock.sleep(std::min(kLongestSleep, end - now + kTick));
    checkInterrupt();
  }
}

void showDisclaimer(Console& console, const Frame& frame, int height) {
  constexpr int kInnerWidth = 77;
  std::vector<std::string> inside{repeated(" ", 29) + "DISCLAIMER", ""};
  for (const std::string_view text : kDisclaimer) inside.push_back(concat("  ", text));
  // The heading, a blank line and 12 lines of text take 14 rows, so with the two borders a height
  // below 16 would cut the text.
  inside.resize(height - 2);

  constexpr std::string_view kLine = "(1X,A1,A77,A1)";
  const std::string border = repeated(frame.horizontal, kInnerWidth);
  CLRSCR(console);
  console.write("(/,/)");
  console.write(kLine, frame.topLeft, border, frame.topRight);
  for (const std::string& text : inside) console.write(kLine, frame.vertical, text, frame.vertical);
  console.write(kLine, frame.bottomLeft, border, frame.bottomRight);
  console.pause();
}

}  // namespace kelpo
