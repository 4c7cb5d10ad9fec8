// Decks that cannot be run, and what the user is told about them.

#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

SampleDeck wells(const std::string& section, SampleDeck deck = {}) {
  return deck.withWells(section);
}

SampleDeck slant(const std::string& IOPT, const std::string& course, const std::string& completion,
                 SampleDeck deck = {.dimensions = "3 3 3"}) {
  return deck.withWells("0 0 1\nS1\n" + IOPT + " -11 0 0 0 0 2\n" + course + '\n' + completion);
}

SampleDeck period(const std::string& first, const std::string& second) {
  return {.periods = first + '\n' + second};
}

TEST(Refusals, NameTheLineAndTheReason) {
  const std::string quiet = "0 9 0 0 0 0 0 0 0";
  const std::string bore = ".25 0 900 1";
  const struct {
    SampleDeck deck;
    std::string line, reason;
  } cases[] = {
      {{.sizeModifications = "1 0 0 0\n3 1 1 5"}, "3 1 1 5", "DX(3,1,1) lies outside the grid"},
      {{.rockModifications = "0 0 0 1 0\n1 1 0 5"}, "1 1 0 5", "KZ(1,1,0) lies outside the grid"},
      {{.faceModifications = "1 0 0 0\n4 1 1 5"}, "4 1 1 5", "TX(4,1,1) lies outside the grid"},
      {{.switches = "0 1 0 1", .shale = "1\n1\n3"}, "3", "KSH is 3"},
      {{.switches = "0 1 0 1", .shale = "2\n1\n2 1\n3"}, "3", "ISH is 3"},
      {{.saturationTable = repeated("0 0 0 0 0 0\n", 24) + "1 1 1 1 0 0"},
       "1 1 1 1 0 0",
       "no end row within its 25 rows"},
      {{.waterTable = "9 1 1 0\n9 2 1 0"}, "9 2 1 0", "pressure 9 in two consecutive rows"},
      {{.gasTable = "5000 .02 0 0"}, "5000 .02 0 0", "positive formation volume factor"},
      {{.limits = "-1 1 1 1 1 1 1 1"}, "-1 1 1 1 1 1 1 1", "NMAX must not be negative"},
      {period("0 0 0 0 0 0 0 0 0", "1 1 1 0 0 0"), "0 0 0 0 0 0 0 0 0", "NSTEPP must be positive"},
      {period(quiet, "1 1 1 -24 0 0"), "1 1 1 -24 0 0", "nominal step"},
      {period(quiet, "1 0 1 0 0 0"), "1 0 1 0 0 0", "DTMIN must be positive"},
      {period(quiet, "1 1 0 0 0 0"), "1 1 0 0 0 0", "DTMAX must be positive"},
      {{.limits = "9 1.2 .5 999 9 1E6 0 9000",
        .periods = "0 1 0 0 0 0 0 0 0\n100 1 1 0 0 0\n" + quiet + "\n1E-9 1 1 0 0 0"},
       "1E-9 1 1 0 0 0",
       "too short to advance the time from day 100"},
      {{.limits = "9 1 .5 999 9 1E6 0 9000",
        .periods = "0 1 0 0 0 0 0 0 0\n100 1 1 0 0 0\n0 9999 0 0 0 0 0 0 0\n1E-6 1E-6 1 0 0 0"},
       "1E-6 1E-6 1 0 0 0",
       "too short to advance the time"},
      {wells("9 7 -3"), "9 7 -3", "16 wells; there is room for 15"},
      {wells("1 0 0\nP\n3 1 1 1 1 5 0 0 0"), "3 1 1 1 1 5 0 0 0",
       "(3,1,1) of well \"P\" lies outside"},
      {wells("1 0 0\nP\n1 1 1 2 1 5 0 0 0"), "1 1 1 2 1 5 0 0 0", "reaches outside the grid"},
      {wells("0 1 0\nH\n21 1 5 0 0 0 0"), "21 1 5 0 0 0 0", "21 nodes; there is room for 20"},
      {wells("0 1 0\nH\n1 1 5 0 0 0 0\n1 2 1 3 500"), "1 2 1 3 500", "(1,2,1) of well \"H\""},
      {slant("2", "1 1 1 2 1 1 1 1 1", bore, {}), "S1", "two dimensions above 1"},
      {slant("1", "0 1 1 50 90 0 1 1 1", bore), "0 1 1 50 90 0 1 1 1", "(0,1,1) of well \"S1\""},
      {slant("2", "1 1 1 4 1 1 1 1 1", bore), "1 1 1 4 1 1 1 1 1", "(4,1,1) of well \"S1\""},
      {slant("1", "1 1 1 -5 90 0 1 1 1", bore), "1 1 1 -5 90 0 1 1 1", "negative length"},
      {slant("2", "1 1 1 3 1 1 1 1 1", "0 0 900 1"), "0 0 900 1", "\"S1\" needs a positive radius"},
      {slant("2", "1 1 1 3 1 1 1 1 1", bore,
             {.dimensions = "3 3 3", .rock = "-1 -1 -1 -1\n.2\n9\n9\n0"}),
       "1 1 1 3 1 1 1 1 1", "\"S1\": a node needs positive permeabilities in block (1,1,1)"},
      // ln(20.788 / 0.25) = 4.420665 in the middle of 100 ft cubes
      {slant("1", "2 2 2 50 90 0 1 1 1", ".25 -4.420665 900 1",
             {.dimensions = "3 3 3",
              .sizes = "-1 -1 -1\n100\n100\n100",
              .rock = "-1 -1 -1 -1\n.2\n9\n9\n9"}),
       ".25 -4.420665 900 1", "\"S1\": ln(R0/RW) + SKIN is zero"},
      {slant("2", "1 1 1 21 1 1 1 1 1", bore, {.dimensions = "21 2 1"}), "1 1 1 21 1 1 1 1 1",
       "room for 20 nodes"},
      {slant("1", "1 1 1 1E30 90 0 3 1 1", bore,
             {.dimensions = "3 3 1", .sizes = "-1 -1 -1\n1E13\n9\n9"}),
       "1 1 1 1E30 90 0 3 1 1", "makes no headway"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(refusalOf(c.deck), AllOf(::testing::ContainsRegex(placeOf(c.deck, c.line) + "[:,]"),
                                         HasSubstr(c.reason)));
  }
}

TEST(Refusals, NameTheBlockOrTheStepWhereNoSingleLineIsAtFault) {
  const std::pair<SampleDeck, const char*> cases[] = {
      {{.rockModifications = "1 0 0 0 0\n2 1 1 0"},
       "block (2,1,1): the pore volume must be positive"},
      {{.dimensions = "3 1 1", .sizes = "-1 -1 -1\n0\n9\n9"}, "block (2,1,1): TX has no value"},
      {{.rock = "-1 -1 -1 -1\n.2\n1E30\n1\n1"},
       "up to line 22: floating-point overflow\n  in TRAN1"},
      {wells("1 0 0\nP\n1 1 1 1 1 3E38 0 0 0\n1 0"),
       "step 1, day 0: floating-point overflow\n  in QRATE"},
  };
  for (const auto& [deck, message] : cases) EXPECT_THAT(refusalOf(deck), HasSubstr(message));
}

TEST(Refusals, ADeckCutOffOrDamagedAtAnyLinePointsToThatLine) {
  const ScratchFolder folder;
  const Lines whole = splitLines(exampleFile("largest.dat"));
  for (std::size_t n = 0; n < whole.size(); ++n) {
    std::vector<Lines> variants{Lines(whole.begin(), whole.begin() + n)};
    if (n > 0 && !numbersOn(whole[n]).empty()) {
      variants.push_back(whole);
      variants.back()[n] = "1O" + whole[n];
    }
    for (const Lines& deck : variants) {
      writeFile("A.DAT", joinLines(deck));
      const Outcome outcome = runDeckFile("A.DAT");
      EXPECT_EQ(outcome.status, 4);
      EXPECT_THAT(outcome.screen, HasSubstr(concat("FATAL ERROR: A.DAT, line ", n + 1, ": ")));
    }
  }
}

TEST(Refusals, LeaveTheOutputWrittenSoFar) {
  const ScratchFolder folder;
  writeFile("FIELD.DAT", SampleDeck{.rock = "-1 0 -1 -1\n.2\n1OO."}.text());
  EXPECT_THAT(
      runDeckFile("FIELD.DAT").screen,
      ::testing::EndsWith(
          "FATAL ERROR: FIELD.DAT, line 18: the KX value list needs a number, found \"1OO.\"\n"
          "  in PARM1, called from MAINQRN, called from _MAIN\n"));
  EXPECT_THAT(readFile("FIELD.OUT"),
              HasSubstr("(PHI) IS INITIALLY SET AT  0.2000 FOR ALL NODES\r\n"));

  writeFile("FIELD.DAT", SampleDeck{.dimensions = "2 2 1", .rock = "1 -1 -1 -1\n.1 .2\n.3"}.text());
  runDeckFile("FIELD.DAT");
  EXPECT_THAT(readFile("FIELD.OUT"), ::testing::EndsWith(" K = 1\r\n\r\n 0.10000.2000\r\n"));
}

}  // namespace
}  // namespace kelpo::test
