#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

/// The deck that the documentation prints in full.
std::string documentedDeck() {
  const std::string page = readFile(KELPO_SOURCE_DIR "/docs/deck.md");
  const std::string fence = "```deck\n";
  const std::size_t start = page.find(fence) + fence.size();
  return page.substr(start, page.find("```", start) - start);
}

TEST(Examples, ProduceOilUntilTheirTimeLimitWithEverySolveConverged) {
  for (const std::string& deck : {exampleFile("waterflood.dat"), exampleFile("shale.dat"),
                                  exampleFile("slant.dat"), documentedDeck()}) {
    SCOPED_TRACE(splitLines(deck).front());
    const Simulated run = simulateText(deck);
    EXPECT_EQ(run->time.TIME, run->control.TMAX);
    EXPECT_GT(run->results.rates.QOPRD, 10);
    EXPECT_EQ(textOf(run.out).find("NOT REACHED"), std::string::npos);
  }
}

TEST(Examples, ALongWaterfloodFromTheDeckToolDoesNotRunOutOfSteps) {
  const Simulated run = simulateText(preparedDeck("long_flood"));
  const bool stopped = textOf(run.out).find("BEING TERMINATED") != std::string::npos;
  EXPECT_TRUE(stopped || run->time.TIME > 7000 - 30) << "ended on day " << run->time.TIME;
}

}  // namespace
}  // namespace kelpo::test
