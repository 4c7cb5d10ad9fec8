/*
 * Typed text goes in and exact screen text comes out, which pins down line advance, echo handling,
 * number prompts and fatal error reports. Apart from the echo case, which builds a Console to
 * choose its echo flag, the bodies go through runWithKeys and are judged by the screen and exit
 * status.
 */
#include "support/console.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/failure.h"
#include "tests/harness/harness.h"

namespace kelpo::test {
namespace {

TEST(Console, TheFirstCharacterSelectsTheAdvance) {
  const Outcome outcome = runWithKeys(
      [](Console& console, Clock&) {
        for (const char* line : {" a", "&b", "", "0c", "+d", "1e"}) console.writeLine(line);
      },
      "");
  // The advance precedes the text: one line feed for the empty line, two for '0', a lone carriage
  // return for '+', and a form feed for '1'. The closing line feed comes after the last text.
  EXPECT_EQ(outcome.screen, "ab\n\n\nc\rd\n\fe\n");
}

TEST(Console, AnEchoedEnterKeyEndsThePromptLine) {
  for (const bool echoes : {true, false}) {
    std::istringstream keyboard("abcdef\r\n");
    std::ostringstream screen;
    Console console(keyboard, screen, echoes);
    console.writeLine(" Name: ");
    EXPECT_EQ(console.readText(4), "abcd");
    console.writeLine(" next");
    // An echoing terminal has already moved to a new line on Enter, so a second line feed would
    // leave a gap.
    EXPECT_EQ(screen.str(), echoes ? "Name: next" : "Name: \nnext");
  }
}

TEST(Console, AsksAgainForANumberUntilTheInputEnds) {
  const Outcome outcome = runWithKeys(
      [](Console& console, Clock&) {
        // "twelve" draws the complaint, the blank line is passed over silently, and 12.7 is cut to
        // 12.
        EXPECT_EQ(console.readNumber<int>(), 12);
        console.readNumber<float>();
      },
      "twelve\n\n12.7\n");
  EXPECT_EQ(outcome.status, 4);
  EXPECT_EQ(outcome.screen,
            "<-- Illegal list-directed input, re-type\n"
            "FATAL ERROR: expected a number, found the end of keyboard input\n  in _MAIN\n");
}

TEST(Program, AnArithmeticFaultNamesTheRoutineAndItsCallers) {
  const struct {
    float dividend, divisor;
    const char* reason;
  } cases[] = {
      {1, 0, "floating-point division by zero"},
      {1e30F, 1e-30F, "floating-point overflow"},
      {0, 0, "invalid floating-point operation"},
      {1e-30F, 1e30F, nullptr},
  };
  for (const auto& c : cases) {
    // volatile forces the division to happen at run time, inside INNER. In the last case 1e-60
    // underflows to zero, which must not count as a fault.
    volatile float value = c.dividend;
    const auto divide = [&] { routine("INNER", [&] { value = value / c.divisor; }); };
    const Outcome outcome = runWithKeys([&](Console&, Clock&) { routine("OUTER", divide); }, "");
    EXPECT_EQ(outcome.status, c.reason ? 4 : 0);
    if (!c.reason) continue;
    EXPECT_EQ(outcome.screen, concat("FATAL ERROR: ", c.reason,
                                     "\n  in INNER, called from OUTER, called from _MAIN\n"));
  }
}

}  // namespace
}  // namespace kelpo::test
