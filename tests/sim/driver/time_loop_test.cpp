#include <algorithm>

#include "sim/driver/progress_bar.h"
#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

std::string period(int NSTEPP, const std::string& steps) {
  return concat("0 ", NSTEPP, " 0 0 0 0 0 0 0\n", steps, '\n');
}

std::string limits(int NMAX, float FACT1, float TMAX) {
  return concat(NMAX, ' ', FACT1, " .5 ", TMAX, " 1000 1E6 0 10000");
}

long countOf(const LineBuffer& buffer, const std::string& text) {
  return std::ranges::count_if(buffer.lines,
                               [&](auto& line) { return line.find(text) != line.npos; });
}

TEST(TimeLoop, ChoosesStepsAndEndsByItsRules) {
  const std::string days = period(99, "1 .1 9 0 0 0");
  const std::string twoDays = period(2, "1 .1 9 0 0 0");
  const std::string threes = period(99, "3 .1 9 0 0 0");
  const struct {
    const char *why, *switches;
    std::string limits, periods;
    std::vector<double> times;
  } cases[] = {
      {"grown, cut to the period, then grown from the next nominal step",
       "0 0 0 1",
       limits(6, 2, 99),
       period(5, "1 .1 9 0 0 0") + period(9, "2 .1 5 0 0 0"),
       {1, 3, 5, 9, 14, 19}},
      {"the first step is nominal; DTMAX beats DTMIN",
       "0 0 0 1",
       limits(2, 1, 99),
       period(9, "1 7 1 6 180 10800"),
       {1.5, 2.5}},
      {"half a step may pass TMAX", "0 0 0 1", limits(99, 1, 8), threes, {3, 6, 9}},
      {"no step may pass TMAX", "0 0 1 1", limits(99, 1, 8), threes, {3, 6}},
      {"TMAX does not count", "0 0 2 1", limits(4, 1, 1), threes, {3, 6, 9, 12}},
      {"the largest NMAX", "0 0 0 1", limits(2147483647, 1, 2), days, {1, 2}},
      {"every second step", "0 0 0 -2", limits(5, 1, 99), days, {2, 4}},
      {"no rows", "0 0 0 0", limits(5, 1, 99), days, {}},
      {"the deck ends at TMAX", "0 0 1 1", limits(99, 1, 2), twoDays, {1, 2}},
      {"the periods' ends add up to 212.79999",
       "0 0 1 7",
       limits(99, 1, 212.8F),
       repeated(period(1, "30.4 1 99 0 0 0"), 7),
       {212.8}},
      {"twelve months that add up to TMAX, in one step each",
       "0 0 1 12",
       limits(12, 1, 365.04F),
       repeated(period(1, "30.42 1 99 0 0 0"), 12),
       {365.04}},
      {"2000 periods that add up to TMAX, in one step each",
       "0 0 1 1000",
       limits(9999, 1, 600),
       repeated(period(1, ".3 .3 .3 0 0 0"), 2000),
       {300, 600}},
      {"the deck ends at TMAX to six digits",
       "0 0 1 3",
       limits(99, 1, 100),
       period(3, "33.3333 1 99 0 0 0"),
       {100}},
      {"a last period of ten minutes",
       "0 0 1 1",
       "99 1 .5 1000.007 1000 1E6 0 10000",
       period(1, "1000 1 1000 0 0 0") + period(1, "0 .001 1 0 10 0"),
       {1000, 1000.01}},
      {"the deck ends at NMAX", "0 0 2 1", limits(2, 1, 99), twoDays, {1, 2}},
      {"text follows at TMAX", "0 0 1 1", limits(99, 1, 2), twoDays + "END", {1, 2}},
      {"a Ctrl-Z follows at NMAX", "0 0 1 1", limits(2, 1, 99), twoDays + "\x1A", {1, 2}},
  };
  for (const auto& c : cases) {
    const Simulated run =
        simulate({.switches = c.switches, .limits = c.limits, .periods = c.periods});
    std::vector<double> times;
    for (const std::string& row : run.summary.lines) times.push_back(numbersOn(row)[1]);
    EXPECT_EQ(times, c.times) << c.why;
    EXPECT_EQ(run.console.lines.empty(), times.empty()) << c.why;
  }
}

TEST(TimeLoop, ADeckThatEndsEarlyIsFatalAndGivesTheDay) {
  EXPECT_THAT(refusalOf({.limits = limits(99, 1, 3), .periods = period(2, "1 .1 9 0 0 0")}),
              HasSubstr("found the end of the file at day 2 "));
  EXPECT_THAT(refusalOf({.limits = limits(99, 1, 3), .periods = period(2, "1 .1 9 0 0 0") + "0 1"}),
              HasSubstr("found the end of the file\n  the run had reached day 2\n"));
}

TEST(TimeLoop, ARunWithoutStepsReportsTheInitialVolumesUnlessItHasNoTime) {
  // In each layer, oil: 2 * 2E6 ft3 * 0.7 / 1.2 / 5.615; free gas: 2 * 2E6 * 0.1 / 0.005.
  SampleDeck deck{.dimensions = "2 1 2",
                  .sizes = "-1 -1 -1\n1000\n1000\n10",
                  .initialState = "2 0\n2*2000\n.7 .2 0",
                  .limits = limits(0, 1, 99)};
  const auto volumes =
      HasLines({" TOTAL INITIAL FLUID VOLUMES IN RESERVOIR:",
                at(11, "OIL IN PLACE (MILLION STB)                           0.8311"),
                at(11, "WATER IN PLACE (MILLION STB)                         0.2850"),
                at(11, "SOLUTION GAS IN PLACE (BILLION SCF)                  0.4155"),
                at(11, "FREE GAS IN PLACE (BILLION SCF)                      0.1600")});
  EXPECT_THAT(
      textOf(simulate(deck).out),
      AllOf(volumes,
            HasLines({" LAYER  2 INITIAL FLUID VOLUMES:",
                      at(11, "OIL IN PLACE (MILLION STB)                           0.4156")})));
  deck.periods = "";
  EXPECT_THAT(textOf(simulate(deck).out), volumes);
  deck.limits = limits(9, 1, 0);
  EXPECT_THAT(textOf(simulate(deck).out), Not(HasSubstr("VOLUMES")));
}

TEST(TimeLoop, ARepeatedStepIsTheStepThatWouldHaveBeenTakenAtOnce) {
  SampleDeck deck{.solver = "500 1 .001 0 1 70"};
  deck.withWells("1 0 0\nP\n1 1 1 1 -11 0 0 0 0\n.1 1500");
  const std::string text = deck.text();
  // With CWELL = 0.337 the mean pressure falls by about 81 psi in a day and 44 psi in half a day.
  const Simulated repeatedRun = simulateText(replaced(text, "\n1 .01 10", "\n4 .01 10"));
  const Simulated direct = simulateText(replaced(text, "\n1 .01 10", "\n.5 .01 10"));
  EXPECT_EQ(repeatedRun->time.TIME, 0.5F);
  EXPECT_EQ(valuesOf(repeatedRun->state.P), valuesOf(direct->state.P));
  EXPECT_EQ(valuesOf(repeatedRun->properties.VP), valuesOf(direct->properties.VP));
  EXPECT_EQ(repeatedRun.summary.lines, direct.summary.lines);
  EXPECT_EQ(countOf(repeatedRun.out, "TOTAL INITIAL"), 1);

  // At DTMIN a step is accepted whatever its changes, and the next one stays there.
  const Simulated floored = simulateText(replaced(text, "\n1 .01 10", "\n4 3 10"));
  EXPECT_EQ(floored->time.TIME, 3);
  EXPECT_EQ(floored->time.DELT, 3);
}

TEST(TimeLoop, TheFirstFailedStopTestEndsTheRunWithoutASummaryRow) {
  // The well has a WOR of 0.6 and a GOR of 500.
  const std::pair<const char*, std::string> cases[] = {
      {".5 400 3000 1000", "MAXIMUM WOR HAS BEEN EXCEEDED"},
      {".7 400 3000 1000", "MAXIMUM GOR HAS BEEN EXCEEDED"},
      {".7 600 3000 1000", "MINIMUM AVERAGE RESERVOIR PRESSURE WAS NOT ACHIEVED"},
      {".7 600 1000 1000", "MAXIMUM AVERAGE RESERVOIR PRESSURE" + at(20, "HAS BEEN EXCEEDED")},
  };
  for (const auto& [stops, message] : cases) {
    const Simulated run = simulate(SampleDeck{.limits = concat("9 1 1 99 ", stops)}.withWells(
        "1 0 0\nP\n1 1 1 1 1 5 0 0 0\n1 0"));
    EXPECT_THAT(textOf(run.out), ::testing::EndsWith("\n\n" + at(15, message) +
                                                     " --- SIMULATION IS BEING TERMINATED\n\n\n"));
    EXPECT_EQ(run->time.TIME, 1);
    EXPECT_TRUE(run.summary.lines.empty());
  }
}

TEST(TimeLoop, DebugPrintsComeAtTheirSteps) {
  const auto printsOf = [](const char* prints) {
    return simulate({.gasTable = "0 .02 .007 1E-5\n5000 .02 .002 1E-5",
                     .prints = prints,
                     .limits = limits(12, 1, 99)})
        .out;
  };
  EXPECT_EQ(countOf(printsOf("3 0 0 0 0"), "HAS BEEN REACHED"), 4);
  EXPECT_EQ(countOf(printsOf("0 5 0 0 0"), "AT(I,J,K)"), 4);  // steps 1, 5, 10 and the last
  EXPECT_EQ(countOf(printsOf("0 0 0 0 1"), "   2  1  1 "), 12 * (7 + 6 + 2));
  const LineBuffer properties = printsOf("0 0 5 0 0");
  EXPECT_EQ(countOf(properties, "   2  1  1 "), 1 + 2 * 2);
  EXPECT_THAT(
      textOf(properties),
      AllOf(HasSubstr("   2  1  1   0.200000E+05   0.433333E-04   0.120000E+01   0.800000E+00"
                      "   0.100000E+01   0.200000E+00   0.500000E-02   0.000000E+00\n"),
            HasSubstr("   2  1  1   0.100000E-04   0.416667E-04   0.890450E+02   0.000000E+00"
                      "   0.000000E+00   0.200000E-03\n")));
}

TEST(ProgressBar, DrawsOneMarkForEachSixtieth) {
  const Outcome outcome = runWithKeys(
      [](Console& console, Clock&) {
        ProgressBar bar;
        for (const float T : {50.0F, 75.0F, 101.0F}) GAUGE(console, bar, T, 100);
      },
      "");
  EXPECT_EQ(splitLines(outcome.screen),
            (Lines{at(21, "SCALE OF PROGRESS          Maximum = 100.00 Days"),
                   at(7, "0             25   Percent   50             75            100"),
                   at(7, "├──┬──┬──┬──┬──┼──┬──┬──┬──┬──┼──┬──┬──┬──┬──┼──┬──┬──┬──┬──┤"),
                   at(7, repeated("█", 46))}));
}

}  // namespace
}  // namespace kelpo::test
