// The oil that a run reports as produced is the oil that is gone from the field.

#include <iostream>

#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

/// Undersaturated oil at 2000 psi in three layers, for 1000 days. No phase flows below 20 %.
SampleDeck field(const std::string& wells, const std::function<void(SampleDeck&)>& change = {}) {
  SampleDeck deck{.dimensions = "4 4 3",
                  .sizes = "-1 -1 -1\n200\n200\n40",
                  .rock = "-1 -1 -1 -1\n.2\n100\n100\n100",
                  .saturationTable = "0 0 0 0 0 0\n.2 0 0 0 0 0\n.8 1 .4 1 0 0\n1.1 1 1 1 0 0",
                  .limits = "9999 1.2 .5 1000 1E6 1E9 0 9000",
                  .solver = "5000 1.7 .0001 0 .05 20",
                  .periods = "1 10000 0 0 0 0 0 0 0\n.1 .001 1 0 0 0\nWELLS\n" + wells};
  if (change) change(deck);
  return deck;
}

/// A well through all three layers of the column I = J. `record` runs from IWTYPE to QTSPEC.
std::string well(int I, const std::string& record, double BHFP) {
  return concat("W\n", I, ' ', I, " 1 3 ", record, repeated(concat("\n1 ", BHFP), 3), '\n');
}

/// Three thin slices, between which flow outweighs storage by tens of thousands of times.
void slice(SampleDeck& deck) {
  deck.dimensions = "3 1 1";
  deck.sizes = "-1 -1 -1\n1\n1000\n1000";
}

TEST(OilAccount, ClosesInWholeRuns) {
  const std::string producer = well(4, "-1 0 0 0 0", 1500);
  const struct {
    const char* what;
    std::string deck;
    double percent = 0.5;  // of the oil produced
  } cases[] = {
      {"an implicit producer whose upper layers fall below its flowing pressure",
       field("1 0 0\n" + well(1, "-11 0 0 0 0", 1500)).text()},
      {"a water injector below the field's pressure",
       field("2 0 0\n" + producer + well(1, "-12 0 0 0 0", 1400)).text()},
      {"a gas injector below the field's pressure",
       field("2 0 0\n" + producer + well(1, "-13 0 0 0 0", 1400)).text()},
      {"gas injected while the pressure falls",
       field("2 0 0\n" + well(4, "1 50 0 0 0", 0) + "W\n1 1 1 1 3 0 0 -10 0\n1 0").text()},
      {"a water table of two rows",
       field("1 0 0\n" + producer,
             [](SampleDeck& deck) { deck.waterTable = "0 1 1.05 0\n5000 1 1 0"; })
           .text()},
      {"a field at rest", field("0 0 0", slice).text()},
      {"an implicit well that is weak beside the faces of its block",
       field("1 0 0\nW\n2 1 1 1 -11 0 0 0 0\n.01 1500", slice).text()},
      {"KELPOED's ten acres of 500 md", preparedDeck("permeable"), 2},
      {"odeh.dat", exampleFile("odeh.dat"), 1},
      {"largest.dat", exampleFile("largest.dat"), 1},
      {"waterflood.dat", exampleFile("waterflood.dat"), 1},
      {"shale.dat", exampleFile("shale.dat"), 1},
      {"slant.dat", exampleFile("slant.dat"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double atStart = initialFluids(c.deck).OIP;
    const Simulated run = simulateText(c.deck);
    const double produced = run->results.cumulatives.CUMO;
    const double gone = atStart - run->inPlace.OIP;
    std::cout << c.what << ": " << gone << " STB gone, " << produced << " produced\n";
    EXPECT_GE(run->time.TIME, run->control.TMAX - 1);
    const double roundingOfSums = 2E-6 * atStart;
    EXPECT_NEAR(gone, produced, c.percent / 100 * produced + roundingOfSums);
    for (const BlockArray* saturation : {&run->state.SOIL, &run->state.SWAT}) {
      EXPECT_THAT(valuesOf(*saturation), ::testing::Each(::testing::Ge(0)));
    }
  }
}

}  // namespace
}  // namespace kelpo::test
