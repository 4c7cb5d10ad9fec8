#include "sim/driver/file_dialogue.h"
#include "sim/driver/simulator.h"
#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kRestartingDeck = SampleDeck{.switches = "0 0 1 1"}.text();

TEST(StartUp, ShowsItsScreensAndWritesTheBanners) {
  const ScratchFolder folder;
  writeFile(R"(C:\QRN\KELPOQRN.DAT)", SampleDeck().text());
  fs::create_directory("FOLDER");
  const Outcome outcome = runWithKeys(runSimulator, "\nFOLDER\n    ignored\n\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.waited, std::chrono::milliseconds(2010 + 4010));
  for (const std::string& line : splitLines(outcome.screen))
    EXPECT_LT(columnCount(line), 80) << line;
  EXPECT_THAT(outcome.screen,
              AllOf(HasLines({at(8, "║  THE LIMITS IN THE X, Y, & Z AXES ARE :  100 100  20,  ║")}),
                    HasLines({"NON-EXISTANT DATA INPUT FILE -- FOLDER              "}),
                    HasLines({"Input coordinates are   2 by  1 by 1"}),
                    HasLines({R"(( Another CR will default to "C:\QRN\KELPOQRN.OUT " ) : )"})));
  const std::string version = at(30, "*") + at(29, "(VERSION 1.3)") + at(27, "*\r\n");
  EXPECT_THAT(readFile(R"(C:\QRN\KELPOQRN.SUM)"), HasSubstr(version + at(24, "****")));
  EXPECT_THAT(
      readFile(R"(C:\QRN\KELPOQRN.OUT)"),
      AllOf(::testing::StartsWith("\r\n\r\n" + at(30, std::string(69, '*'))), HasSubstr(version)));
}

TEST(StartUp, RefusesAGridWithoutRoomBeforeOpeningAnyOutput) {
  const std::pair<const char*, const char*> cases[] = {
      {"701 1 1", "OF GRID BLOCKS SPECIFIED = 701; EXCEEDS 700\n  ****** RUN TERMINATED ******\n"},
      {"65536 65536 2147483647", "OF GRID BLOCKS SPECIFIED =****; EXCEEDS 700"},
      {"101 1 1",
       "X-DIRECTION GRID BLOCKS SPECIFIED = 101; EXCEEDS 100\n  ****** RUN TERMINATED *****\n"},
      {"1 101 1", "Y-DIRECTION GRID BLOCKS SPECIFIED = 101; EXCEEDS 100"},
      {"1 1 21", "Z-DIRECTION GRID BLOCKS SPECIFIED =  21; EXCEEDS  20"},
      {"-2 -2 1", "A.DAT, line 2: the dimensions NX, NY and NZ must each be at least 1"},
      {"1 35 20", "1400 x-faces, (NX+1)*NY*NZ; the capacity is 770"},
      {"100 7 1", "800 y-faces, NX*(NY+1)*NZ; the capacity is 770"},
      {"21 20 1", "840 z-faces, NX*NY*(NZ+1); the capacity is 800"},
  };
  const ScratchFolder folder;
  for (const auto& [dimensions, message] : cases) {
    writeFile("A.DAT", SampleDeck{.dimensions = dimensions}.text());
    const Outcome outcome = runDeckFile("A.DAT");
    EXPECT_EQ(outcome.status, 4);
    EXPECT_THAT(outcome.screen, HasSubstr(message));
    EXPECT_EQ(folder.names(), Lines{"A.DAT"});
  }
}

TEST(StartUp, DerivesNamesWithinTwentyCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"RUN.V1.DAT", "RUN.OUT\n"},
      {"./RUN.DAT", "./RUN.OUT\n"},
      {"../a b.c/RUN", "../a b.c/RUN.OUT\n"},
      {" RUN 2", " RUN.OUT\n"},
      {"123456789012345", "123456789012345.OUT\n"},
      {"1234567890123456.D", "1234567890123456.OUT\n"},
      {"1234567890123456", nullptr},
      {"12345678901234567.D", nullptr},
  };
  for (const auto& c : cases) {
    const Outcome outcome = runWithKeys(
        [&](Console& console, Clock&) { console.writeFreeForm(EXTEN(console, c.first, "OUT")); },
        "");
    EXPECT_EQ(outcome.screen, c.second ? c.second : "FILE NAME LENGTH EXCEEDS 20\nFERR\n");
    EXPECT_EQ(outcome.status, c.second ? 0 : 4);
  }
}

TEST(StartUp, NeverLetsTwoFilesBeOne) {
  const struct {
    const char *deck, *output, *message;
  } cases[] = {
      {"A.DAT", "./A.DAT", "THE OUTPUT FILE WOULD OVERWRITE THE INPUT FILE : A.DAT"},
      {"A.DAT", "LINK", "THE OUTPUT FILE WOULD OVERWRITE THE INPUT FILE"},
      {"A.SUM", "", "THE SUMMARY FILE WOULD OVERWRITE THE INPUT FILE"},
      {"A.DAT", "C.SUM", "THE SUMMARY FILE WOULD OVERWRITE THE OUTPUT FILE"},
      {"A.DAT", "C.RST", "THE RESTART FILE WOULD OVERWRITE THE OUTPUT FILE"},
      {"A.RST", "A.NEW", "THE RESTART FILE WOULD OVERWRITE THE OUTPUT FILE"},
  };
  for (const auto& c : cases) {
    const ScratchFolder folder;
    writeFile(c.deck, kRestartingDeck);
    fs::create_hard_link(c.deck, "LINK");
    const Outcome outcome = runWithKeys(runSimulator, joinLines({"", c.deck, c.output, "B"}));
    EXPECT_THAT(outcome.screen, AllOf(HasSubstr(c.message), Not(HasSubstr("DELETE"))));
    EXPECT_EQ(folder.names(), (Lines{c.deck, "B", "B.RST", "B.SUM", "LINK"}));
    EXPECT_EQ(readFile(c.deck), kRestartingDeck);
  }
}

TEST(StartUp, ARestartDeckIsFollowedByANewOne) {
  const ScratchFolder folder;
  writeFile("A.RST", kRestartingDeck);
  EXPECT_EQ(runWithKeys(runSimulator, "\n./A.RST\nA.OUT\n").status, 0);
  EXPECT_EQ(folder.names(), (Lines{"A.NEW", "A.OUT", "A.RST", "A.SUM"}));
}

TEST(StartUp, KeepsAnOldOutputUnlessToldAndStopsAtTheEndOfInput) {
  const ScratchFolder folder;
  writeFile("A.DAT", SampleDeck().text());
  writeFile("A.OUT", "old");
  std::string keys;
  for (const char* answer :
       {"\n", "NONE\n", "A.DAT\n", "\n", "\n", "  B\n", "n\n", "\n", "yes\n"}) {
    const Outcome outcome = runWithKeys(runSimulator, keys);
    EXPECT_EQ(outcome.status, 4);
    EXPECT_THAT(outcome.screen, HasSubstr("found the end of keyboard input"));
    EXPECT_EQ(readFile("A.OUT"), "old");
    keys += answer;
  }
  EXPECT_EQ(runWithKeys(runSimulator, keys).status, 0);
  EXPECT_NE(readFile("A.OUT"), "old");
}

}  // namespace
}  // namespace kelpo::test
