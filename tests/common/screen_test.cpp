/*
 * Measures on a FakeClock how long WAIT sleeps and checks that a pending interrupt cuts the wait
 * short.
 */
#include "common/screen.h"

#include <gmock/gmock.h>

#include "support/failure.h"
#include "tests/harness/harness.h"

namespace kelpo::test {
namespace {

using std::chrono::milliseconds;

TEST(Wait, LastsOneTickLongerThanAsked) {
  // A tick is 10 ms: 200 gives 201 ticks, 0 gives one and -1 none.
  for (const auto& [NHUND, expected] : {std::pair{200, 2010}, {0, 10}, {-1, 0}}) {
    FakeClock clock;
    WAIT(clock, NHUND);
    EXPECT_EQ(clock.elapsed, milliseconds(expected)) << NHUND;
  }
}

TEST(Wait, GivesWayToAnInterrupt) {
  const Outcome outcome = runWithKeys(
      [](Console&, Clock& clock) {
        requestInterrupt();
        WAIT(clock, 400);
      },
      "");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_LT(outcome.waited, milliseconds(100));
}

}  // namespace
}  // namespace kelpo::test
