#include "sim/wells/well_rates.h"

#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

/// So large that one step leaves the pressures all but unchanged.
const SampleDeck kVast{.sizes = "-1 -1 -1\n1E4\n1E4\n1E4"};

/// Oil and water in STB/D, gas in MCF/D and the calculated flowing pressure of one completion.
std::vector<float> flowOf(const Simulated& run, int L = 0) {
  const Completion& c = run->wells.slots[0].completions()[L];
  const BlockRates& q = run->rates;
  return {q.QOBLK(c.block) / 5.615F, q.QWBLK(c.block) / 5.615F, q.QGBLK(c.block) / 1000, c.PWFCAL};
}

TEST(WellRates, OfEveryTypeAndLimit) {
  // PID = 3: each psi of drawdown gives 1 STB/D of oil, 0.6 of water and 0.5 MCF/D of gas, and each
  // psi of excess injects 1.8 STB/D of water or 1.8 * 5.615 / 0.005 / 1000 = 2.0214 MCF/D of gas.
  const struct {
    const char* record;  // IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC
    int BHFP;
    std::vector<float> expected;
  } cases[] = {
      {"1 100 0 0 0", 0, {100, 60, 50, 1900}},
      {"1 999 0 0 150", 0, {100, 60, 50, 1900}},  // two thirds of the total mobility are oil's
      {"2 0 -160 0 0", 0, {0, -160, 0, 2100}},
      {"3 0 0 -.8984 0", 0, {0, 0, -.8984F, 2100}},
      {"7 0 0 -.8984 0", 0, {0, 0, -.8984F, 2100}},
      {"-1 0 0 0 0", 1900, {100, 60, 50, -1}},
      {"-1 0 0 0 0", 2100, {0, 0, 0, -1}},
      {"-2 0 -1 0 0", 2100, {0, -180, 0, -1}},
      {"-2 0 0 0 0", 1900, {0, 0, 0, -1}},
      {"-3 0 0 0 0", 2100, {0, 0, -202.14F, -1}},
      {"-3 0 0 -101.07 0", 2100, {0, 0, -101.07F, 2050}},
      {"-3 0 0 50 0", 2100, {0, 0, -202.14F, -1}},  // a limit never reverses a flow
      {"-4 0 0 0 0", 1900, {0, 0, 0, -1}},
      {"-1 50 0 0 0", 1900, {50, 30, 25, 1950}},
      {"-1 50 0 10 0", 1900, {20, 12, 10, 1980}},
      {"-1 50 0 0 906.45", 1900, {10, 6, 5, 1990}},  // the total is 160 + 50000 / 5.615
      {"-11 0 0 0 0", 1900, {100, 60, 50, -1}},
      {"-14 200 0 0 0", 1900, {100, 60, 50, -1}},
      {"-11 50 0 0 0", 1900, {50, 30, 25, 1950}},
      {"-11 0 0 0 0", 2100, {0, 0, 0, -1}},
      {"-12 0 0 0 0", 2100, {0, -180, 0, -1}},
      {"-12 0 0 0 0", 1900, {0, 60, 0, -1}},  // flows back with the mobility of water alone
      {"-13 0 0 0 0", 2100, {0, 0, -202.14F, -1}},
      {"-13 0 0 0 0", 1900, {0, 0, 0, -1}},  // the block has no free gas to give
      {"-13 0 0 -101.07 0", 2100, {0, 0, -101.07F, 2050}},
  };
  for (const auto& c : cases) {
    const std::string well = concat("1 0 0\nW\n1 1 1 1 ", c.record, "\n3 ", c.BHFP);
    EXPECT_THAT(flowOf(simulate(SampleDeck(kVast).withWells(well))), AreNear(c.expected, 0.01F))
        << well;
  }
}

TEST(WellRates, CompletionsShareARateOrOneFlowingPressure) {
  // Indices 3 and 9 in blocks at 2000 and 2100 psi, with the same properties in both.
  SampleDeck deck = kVast;
  deck.bubblePoint = "1000 0 0 0 5000 1";
  deck.oilTable = "5000 2 1.2 500";
  deck.initialState = "1 0\n2000 2100\n.8 .2 0";
  const struct {
    const char* record;  // IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC QDIST
    std::vector<float> first, second;
  } cases[] = {
      {"1 400 0 0 0 2", {100, 60, 50, 1900}, {300, 180, 150, 2000}},
      {"1 400 0 0 0 1", {25, 15, 12.5F, 1975}, {375, 225, 187.5F, 1975}},
      {"1 0 0 0 640 1", {25, 15, 12.5F, 1975}, {375, 225, 187.5F, 1975}},
      {"2 0 -900 0 0 1", {0, -360, 0, 2200}, {0, -540, 0, 2200}},
      // The gas is immobile in both blocks.
      {"3 0 0 -5.0535 0 1", {0, 0, -2.0214F, 2200}, {0, 0, -3.0321F, 2200}},
  };
  for (const auto& c : cases) {
    const Simulated run =
        simulate(deck.withWells(concat("0 1 0\nH\n2 ", c.record, "\n1 1 1 3 0\n2 1 1 9 0")));
    EXPECT_THAT(flowOf(run, 0), AreNear(c.first, 0.01F)) << c.record;
    EXPECT_THAT(flowOf(run, 1), AreNear(c.second, 0.01F)) << c.record;
  }
}

TEST(WellRates, OneFlowingPressureMeetsTheRateHoweverSmallTheDrawdown) {
  const Simulated run =
      simulate(SampleDeck(kVast).withWells("0 1 0\nH\n2 2 0 -5 0 0 1\n1 1 1 5E4 0\n2 1 1 5E4 0"));
  EXPECT_NEAR(run->results.rates.QWINJ, -5, 1E-4);
}

TEST(WellRates, AWateredOutCompletionStillProducesWater) {
  SampleDeck deck = kVast;
  deck.initialState = "2 1\n2000\n.8 0\n.2 1";
  const Simulated both =
      simulate(deck.withWells("0 1 0\nH\n2 1 100 0 0 0 2\n1 1 1 3 0\n2 1 1 3 0"));
  EXPECT_THAT(flowOf(both, 1), AreNear({0, 300, 0, 1900}, 0.01F));
  const Simulated noOil = simulate(deck.withWells("1 0 0\nV\n2 1 1 1 1 100 0 0 0\n3 0"));
  EXPECT_THAT(flowOf(noOil), AreNear({0, 0, 0, 2000}, 0.01F));
}

TEST(ImplicitWells, WithdrawWhatTheyBookWithAndWithoutALimit) {
  // One block with CCOEF = 0.86667 ft3/psi. Unlimited, CWELL = 0.01 * 5.615 * 0.6 = 0.03369 and the
  // pressure falls by 500 CWELL / (CCOEF + CWELL). At 1 STB/D it falls by 1.8 * 5.615 / CCOEF.
  for (const auto& [limit, fall] : {std::pair{"0", 18.709}, {"1", 11.662}}) {
    const Simulated run = simulate(SampleDeck{.dimensions = "1 1 1"}.withWells(
        concat("1 0 0\nP\n1 1 1 1 -11 ", limit, " 0 0 0\n.01 1500")));
    EXPECT_NEAR(2000 - run->state.P[0], fall, 2E-3) << limit;
    const double produced = run->results.cumulatives.CUMO;
    EXPECT_NEAR(run->inPlace.PREVOIL - run->inPlace.OIP, produced, 5E-3 * produced) << limit;
  }
}

TEST(ImplicitWells, InjectedWaterShrinksByTheGasThatItDissolves) {
  // CWELL = 0.03369 * (1 - 0.005 * 17.809), and CCOEF is as above.
  const Simulated run =
      simulate(SampleDeck{.dimensions = "1 1 1", .waterTable = "5000 1 1 100"}.withWells(
          "1 0 0\nI\n1 1 1 1 -12 0 0 0 0\n.01 2500"));
  EXPECT_NEAR(run->equation.E[0], -0.866667 - 0.030690, 1E-5);
}

TEST(ImplicitWells, ALimitThatBindsOnlyAfterTheSolveStillHolds) {
  // The producer starts within its limit, and the injector then raises the pressure.
  const Simulated run = simulate(
      SampleDeck().withWells("2 0 0\nP\n1 1 1 1 -11 2 0 0 0\n3 1999\nI\n2 1 1 1 2 0 -50 0 0\n3 0"));
  const std::vector<float> flow = flowOf(run);
  EXPECT_THAT(std::vector(flow.begin(), flow.end() - 1), AreNear({2, 1.2F, 1}, 1E-3F));
  EXPECT_NEAR(flow.back(), run->state.P[0] - 2, 1E-2);
}

TEST(WellReport, ListsEachCompletionAndKeepsCumulativesByWellNumber) {
  const std::string producer = "\n1 1 1 1 1 1000 0 0 0\n10 900\n";
  const Simulated run =
      simulate({.sizes = "-1 -1 -1\n1E4\n1E4\n1000",
                .limits = "2 1 .5 99 1000 1E6 0 10000",
                .periods = "1 1 0 0 0 0 0 0 0\n5 5 5 0 0 0\nWELLS\n1 0 0\nOLD" + producer +
                           "1 9 1 0 0 0 0 0 0\n5 5 5 0 0 0\nWELLS\n2 0 0\nNEWER ONE" + producer +
                           "INJ\n2 1 1 1 2 0 -400 0 0\n.00001 0"});
  // The drawdown is 1000 * 1.2 / (10 * 0.4) psi.
  EXPECT_THAT(
      textOf(run.out),
      AllOf(
          HasSubstr("ELAPSED TIME =  10.000000 DAYS FROM BEGINNING OF SIMULATION **********\n"),
          HasLines(
              {at(12,
                  "NEWER   1  1  1   1700.    900. 10.000    1000.     500.     600.   500.  0.600     10.      5.      6."),
               at(12,
                  "INJ     2  1  1      0.      0.  0.000       0.       0.    -400.     0.  0.000      0.      0.     -2."),
               at(13, std::string(102, '-'))}),
          HasSubstr(at(13, "TOTALS") + at(36, "1000.     500.     200.") + at(20, "10.      5."))));
  EXPECT_THAT(run.out.lines, ::testing::Contains(HasSubstr("WELL REPORT")).Times(1));
}

TEST(WellSection, IsEchoedByKind) {
  const Simulated run = simulate(SampleDeck{.dimensions = "2 1 3"}.withWells(
      "1 2 -1\nV\n2 1 2 2 -12 0 -5 0 0\n.5 2001\n.25 2002\n"
      "HORIZONTAL\n1 1 7.5 0 0 0 2\n1 1 3 1.5 900\nODD\n1 -5 0 0 0 0 2\n1 1 1 1 0"));
  EXPECT_THAT(
      textOf(run.out),
      AllOf(
          HasLines(
              {"    NODE        OIL(STBD)   WATER(STBD)   GAS(MCFD)   TOTAL(RBD)   BHFP(PSIA)   PID",
               "   2  1  2          0.00        -5.00         0.00         0.00      2001.00  0.500000",
               "   2  1  3          0.00        -5.00         0.00         0.00      2002.00  0.250000",
               "", "",
               at(15,
                  "BLOCK   2  1  2 CONTAINS AN IMPLICIT PRESSURE SPECIFIED WATER INJECTION WELL")}),
          HasLines(
              {at(10,
                  "HORIZONTAL OR SLANT WELL HORIZ IS A RATE SPECIFIED PRODUCING WELL WHICH CONTAINS:"),
               at(15, "BLOCK   1  1  3"), at(15, "BLOCK   1  1  1")}),
          HasSubstr("(FOR SLANT WELLS)")));
}

}  // namespace
}  // namespace kelpo::test
