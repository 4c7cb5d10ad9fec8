// Whole runs against closed forms and against figures from elsewhere.

#include <cmath>
#include <iostream>
#include <map>

#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

/// Also prints the deviation, so that the figures in docs/method.md can be checked.
void expectWithin(double percent, double value, double expected, const std::string& what) {
  const double deviation = 100 * (value / expected - 1);
  std::cout << what << ": " << value << " against " << expected << ", " << deviation << " %\n";
  EXPECT_LE(std::abs(deviation), percent) << what;
}

TEST(Verification, GasInjectionAgreesWithAFullyImplicitSimulator) {
  const Simulated run = simulateText(exampleFile("odeh.dat"));
  std::map<double, std::vector<double>> rowOfDay;
  for (const std::string& line : run.summary.lines) rowOfDay[numbersOn(line)[1]] = numbersOn(line);
  EXPECT_EQ(rowOfDay.begin()->second[7], 1.27);
  EXPECT_NEAR(static_cast<double>(rowOfDay.size()), 800, 40);

  int years = 0;
  for (const std::string& line : splitLines(exampleFile("odeh_reference.txt"))) {
    const std::vector<double> reference = numbersOn(line);
    if (reference.empty()) continue;
    const std::vector<double>& row = rowOfDay.at(reference[0]);
    const std::string year = concat("year ", ++years, ", ");
    expectWithin(4, row[3], reference[1], year + "oil rate");
    expectWithin(0.5, row[4] / 1000, reference[2], year + "cumulative oil");
    expectWithin(5, row[2], reference[4], year + "pressure");
    if (years >= 3) expectWithin(10, row[7], reference[3], year + "GOR");  // after breakthrough
  }
  EXPECT_EQ(years, 10);
}

TEST(Verification, TheLargestGridAgreesWithASeparateCalculation) {
  const std::string deck = exampleFile("largest.dat");
  expectWithin(0.3, initialFluids(deck).OIP, 57.598E6, "oil in place");
  const Simulated run = simulateText(deck);
  const auto nodes = run->wells.slots[3].completions();
  ASSERT_EQ(nodes.size(), 8U);
  EXPECT_EQ(nodes.front().block, (Block{7, 7, 2}));
  EXPECT_EQ(nodes.back().block, (Block{10, 10, 6}));
  expectWithin(0.3, nodes.front().PID, 9.424, "first index");
  expectWithin(0.3, nodes.back().PID, 6.874, "last index");
  expectWithin(0.3, run->results.rates.PAVG, 4294, "pressure");
  expectWithin(0.3, run->results.cumulatives.CUMO, 10.888E6, "oil");
  expectWithin(0.3, run->results.cumulatives.CUMG, 16.815E6, "gas");
}

/// Dead oil of 2 cp with a volume factor of 1, in rock of the given compressibility.
SampleDeck deadOil(const std::string& dimensions, const std::string& CR) {
  return {.dimensions = dimensions,
          .bubblePoint = "0 0 0 0 5000 1",
          .oilTable = "5000 2 1 0",
          .gasTable = "5000 .02 .01 " + CR,
          .initialState = "2 0\n2000\n1 0 0"};
}

TEST(Verification, AWaterfloodRecoversWhatBuckleyAndLeverettSay) {
  SampleDeck deck = deadOil("100 1 1", "1E-7");
  deck.sizes = "-1 -1 -1\n5.615\n100\n100";  // 200,000 barrels of pore space
  deck.saturationTable.clear();
  for (int n = 0; n <= 20; ++n) {
    deck.saturationTable += concat(n / 20.0, " 2*", n * n / 400.0, " 0 0 0\n");
  }
  deck.saturationTable += "1.1 1 1 0 0 0";
  deck.limits = "9999 1 1 1500 1E6 1E6 0 9000";
  deck.solver = "50 1 .01 0 1 9000";
  deck.withWells("2 0 0\nI\n1 1 1 1 2 0 -200 0 0\n1 0\nP\n100 1 1 1 -11 0 0 0 0\n100 1990");
  deck.periods = replaced(deck.periods, "1 1000 1", "1 1500 0");

  // Welge: after Q pore volumes the outlet has the saturation at which df/dS = 1/Q, and the mean
  // saturation is S + Q (1 - f).
  const double Q = 1.5;
  const auto f = [](double S) { return S * S / (S * S + (1 - S) * (1 - S) / 2); };
  double S = 1;
  while ((f(S) - f(S - 1E-5)) / 1E-5 < 1 / Q) S -= 1E-5;
  expectWithin(2, simulate(deck)->results.cumulatives.CUMO / 200000, S + Q * (1 - f(S)),
               "recovery");
}

TEST(Verification, AClosedSquareReachesPseudoSteadyState) {
  const double rate = 100;
  const double days = 10;
  const double area = 1900.0 * 1900;
  const double radius = 0.25;
  const double perUnitLog = 0.00708 * 100 * 50;
  SampleDeck deck = deadOil("19 19 1", "1E-5");
  deck.sizes = "-1 -1 -1\n100\n100\n50";
  deck.limits = concat("9999 1 1 ", days, " 9 1E6 0 9000");
  deck.solver = "500 1.5 .0005 0 1 9000";
  // Peaceman's equivalent radius is 0.1985 blocks.
  deck.withWells(concat("1 0 0\nP\n10 10 1 1 1 ", rate, " 0 0 0\n",
                        perUnitLog / std::log(19.85 / radius), " 0"));
  deck.periods = replaced(deck.periods, "\n1 .01 10", "\n.25 .01 10");
  const Simulated run = simulate(deck);
  const FieldRates& field = run->results.rates;

  expectWithin(0.5, 2000 - field.PAVG, rate * 5.615 * days / (area * 50 * 0.2 * 1E-5), "fall");
  // Dietz's shape factor of a square is 30.88.
  expectWithin(1, field.PAVGN - run->wells.slots[0].completions()[0].PWFCAL,
               rate * 2 / perUnitLog * 0.5 * std::log(4 * area / (1.781 * 30.88 * radius * radius)),
               "drawdown");
}

TEST(Verification, ARunRestartedTwiceEndsLikeAnUnbrokenOne) {
  const ScratchFolder folder;
  SampleDeck deck{.dimensions = "5 5 2",
                  .switches = "0 0 1 1",
                  .sizes = "-1 -1 -1\n400\n400\n25",
                  .limits = "9999 1 .5 90 9 1E6 0 9000",
                  .solver = "500 1.5 .002 0 1 9000"};
  deck.withWells("1 0 0\nP\n2 2 1 2 -11 0 0 0 0\n1 1200\n1 1208");
  const auto lastRow = [](const std::string& text) {
    writeFile("A.DAT", text);
    EXPECT_EQ(runDeckFile("A.DAT").status, 0);
    return numbersOn(splitLines(readFile("A.SUM")).back());
  };
  const std::vector<double> unbroken = lastRow(deck.text());
  lastRow(replaced(deck.text(), ".5 90 9", ".5 30 9"));
  lastRow(replaced(readFile("A.RST"), ".5 30 9", ".5 60 9"));
  const std::vector<double> restarted = lastRow(replaced(readFile("A.RST"), ".5 60 9", ".5 90 9"));

  EXPECT_EQ(restarted[0], 30);
  EXPECT_EQ(restarted[1], 90);
  expectWithin(0.3, 2000 - restarted[2], 2000 - unbroken[2], "fall of pressure");
  expectWithin(0.3, restarted[3], unbroken[3], "oil rate");
  expectWithin(0.3, restarted[4], unbroken[4], "cumulative oil");
}

TEST(Verification, TheDeckToolsSampleFieldConservesItsOilAndGas) {
  const std::string deck = preparedDeck("vertical");
  const InPlace start = initialFluids(deck);
  const Simulated run = simulateText(deck);
  const Cumulatives& produced = run->results.cumulatives;
  EXPECT_GT(run->time.TIME, 1000 - 30);
  expectWithin(1, start.OIP - run->inPlace.OIP, produced.CUMO, "oil gone from the field");
  expectWithin(3, run->inPlace.GIP + produced.CUMG, start.GIP, "gas left and produced");
}

}  // namespace
}  // namespace kelpo::test
