/*
 * Plays whole sessions of runDeckTool from typed keys and checks the screen, the exit status and
 * the files left behind. keystrokes() supplies a complete session for a layout of wells,
 * deckFrom() turns one into the text of FIELD.DAT, and kModify opens such a deck for changes. The
 * tool works in the current folder, so a ScratchFolder must be alive whenever it runs.
 */
#include <gmock/gmock.h>

#include "deckprep/deck_tool.h"
#include "tests/harness/harness.h"

namespace kelpo::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

Outcome run(const std::string& keys) { return runWithKeys(runDeckTool, keys); }

/// Opens FIELD.DAT in the menu.
const std::string kModify = "\n2\nFIELD.DAT\n";

/// The deck that `keys` make in an empty folder.
std::string deckFrom(const std::string& keys) {
  // The deck is read into the returned string before the destructor removes the folder.
  const ScratchFolder folder;
  EXPECT_EQ(run(keys).status, 0);
  return readFile("FIELD.DAT");
}

TEST(Dialogue, AsksItsQuestionsAndDerivesTheRest) {
  const ScratchFolder folder;
  // The new answers test derived values: 72.3 and 27.7 have no exact binary form, yet the gas
  // saturation must show as 0.00000, and the bubble point is worked out instead of typed.
  const Outcome outcome = run(replaced(keystrokes("horizontal"), "\n35\n0.7\n75\n25\n2\n1500\n",
                                       "\n30\n0.7\n72.3\n27.7\n1\n450\n"));
  EXPECT_EQ(outcome.status, 0);
  // Two waits of 150 and 200 hundredths of a second, each with its extra tick of 10 ms.
  EXPECT_EQ(outcome.waited, std::chrono::milliseconds(1510 + 2010));
  for (const std::string& line : splitLines(outcome.screen))
    EXPECT_LE(columnCount(line), 80) << line;
  // 40 acres make a square with a side of 1320 ft, the limit shown for the length of the well.
  EXPECT_THAT(outcome.screen,
              AllOf(HasSubstr("\n    FIELD AREA (ACRES) :                        \n"),
                    HasSubstr("\n    ( <=    1320.00     FEET)\n"),
                    HasSubstr("\n  (5) FORMATION TEMPERATURE (F)        148.000    \n"),
                    HasSubstr("\n  (9) PERMEABILITY (MD) VERTICAL       10.0000    \n"),
                    HasSubstr("\n  (14) GAS SATURATION (%)              0.00000    \n"
                              "  (15) BUBBLE POINT PRESSURE (PSI)     1666.67    \n"
                              "  (16) PRIMARY PROD=1; WATERFLOOD=2           1\n")));
}

// A wrong answer must cost nothing but a repeated question. Some are wrong only together with
// earlier ones: 26 % water after 75 % oil leaves -1 % gas, and a well of 1321 ft is one foot
// longer than the side of 40 acres.
TEST(Dialogue, AsksAgainForAnAnswerThatItCannotUse) {
  const struct {
    const char *layout, *before, *wrong, *response;
  } cases[] = {
      {"vertical", "\n1\n", "", "Enter ---> \n   Enter ---> "},
      {"vertical", "WELL\n", "forty", "Illegal list-directed input"},
      {"vertical", "WELL\n", "-40", "would be -40.\n    FIELD AREA"},
      {"vertical", "\n35\n", "50", "no usable table"},
      {"vertical", "\n0.7\n", "101", "gas saturation must not be negative"},
      {"vertical", "\n75\n", "26", "would be -1 %.\n    SATURATION (%) OF WATER"},
      {"vertical", "\n1500\n", "Yes", "PLEASE ANSWER"},
      {"vertical", "\nY\n", "3", "well type must be 1 or 2"},
      {"vertical", "\nY\n1\n", "1E5", "flowing pressure of 100000 does not fit"},
      {"vertical", "\n1000\n", "0.8", "ALL CHANGES DONE\n \nWHICH DATA"},
      {"vertical", "\n1000\n", "2.5", "ALL CHANGES DONE\n \nWHICH DATA"},
      {"vertical", "\n300\n", "8000", "less than 7307.01"},
      {"horizontal", "\nY\n2\n", "1321", "longer than the side"},
      {"horizontal", "\n500\n500\n", "4", "must be 1, 2 or 3"},
      {"full", "\nN\n", "0", "pattern must be 1 or 2"},
  };
  for (const auto& c : cases) {
    const std::string expected = deckFrom(keystrokes(c.layout));
    std::string keys = keystrokes(c.layout);
    // The wrong answer goes in right after the first match of `before`, which must occur in the
    // session. The correct answer still follows it, so the tool has to ask again to stay in step
    // with the keys and end with the same deck.
    keys.insert(keys.find(c.before) + std::string(c.before).size(), concat(c.wrong, '\n'));
    // A new folder for each case, so that no FIELD.DAT exists yet and the tool has no reason to
    // ask about replacing it.
    const ScratchFolder folder;
    EXPECT_THAT(run(keys).screen, HasSubstr(c.response));
    EXPECT_EQ(readFile("FIELD.DAT"), expected) << c.wrong;
  }
}

TEST(EditMenu, ChangesOneAnswerAtATimeAndHoldsBackADeckThatCannotBeWritten) {
  const ScratchFolder folder;
  run(keystrokes("vertical"));
  // Choice 20 asks to finish and is held back three times, each time with an empty line for "Press
  // Enter". Oil at 60 gives 60 + 25 + 0 = 85, gas at 16 gives 101, and gas at 15 gives 100, but
  // choice 16 then selects a waterflood that has no pattern yet. Choice 17 sets the pattern, and
  // 99 ends the menu as 20 does.
  const Outcome outcome =
      run(kModify +
          joinLines({"-1", "1",  "FLOOD", "8",  "50", "12", "60", "20", "",  "14", "16",     "20",
                     "",   "14", "15",    "16", "2",  "20", "",   "17", "2", "99", "NEW.DAT"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.screen, AllOf(HasSubstr("Warning SO + SW + SG are less than 100%\n\n"),
                                    HasSubstr("SO + SW + SG ARE LESS THAN 100 %\nPress Enter"),
                                    HasSubstr("SO + SW + SG ARE GREATER THAN 100 %\nPress Enter"),
                                    HasSubstr("pattern must be 1 or 2.\nPress Enter")));
  EXPECT_THAT(
      readFile("NEW.DAT"),
      AllOf(::testing::StartsWith("FLOOD "), HasSubstr("   50.00\r\n   50.00\r\n   10.00\r\n"),
            HasSubstr("    0.60    0.25    0.15\r\n"), HasSubstr("QUARTER 5 SPOT")));
}

TEST(DeckTool, LeavesAnExistingDeckUnlessToldToReplaceIt) {
  const ScratchFolder folder;
  run(keystrokes("vertical"));
  const std::string deck = readFile("FIELD.DAT");
  const std::string edited = kModify + "2\n80\n20\n";
  const struct {
    std::string keys;
    int status;
    const char* screen;
  } cases[] = {
      {kModify + "2\n80\n0\n", 0, "ABORT"},
      {kModify + "0.0\n", 0, "ABORT"},
      {edited + "\nQUIT\n", 0, "A file already does exist named FIELD.DAT"},
      {edited + "    X\n\n\nSTOP\n", 0, "THANK YOU\nPlease give a new name.\nA file already"},
      {edited + "NONE/A.DAT\n", 4, "not written: cannot create \"NONE/A.DAT\""},
      {edited, 4, "found the end of keyboard input"},
      {"\n1\nFIELD.DAT\n", 4, "The file already exists named FIELD.DAT"},
      {"\n7\nNONE\n", 4, "The file does not exist named NONE"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = run(c.keys);
    EXPECT_EQ(outcome.status, c.status) << c.keys;
    EXPECT_THAT(outcome.screen, HasSubstr(c.screen));
    EXPECT_EQ(readFile("FIELD.DAT"), deck);
    // The cases share one folder, so each must leave the deck as it was and no other file beside
    // it.
    EXPECT_EQ(folder.names(), Lines{"FIELD.DAT"});
  }
  // After the failed name, the empty one selects FIELD.DAT again and "ye" is enough to confirm.
  EXPECT_EQ(run(edited + "NONE/A.DAT\n\nye\n").status, 0);
  EXPECT_THAT(readFile("FIELD.DAT"), HasSubstr("AREA=       80."));
}

// The tool puts its own run controls back, so 1000 returns as 9999 and NEW.DAT equals the
// untouched deck. The last case spreads a record over two lines, where 2*-1 stands for -1 twice.
TEST(DeckTool, ReadsBackOtherRunControlsAndSizeOptionsInFreeForm) {
  const struct {
    const char *layout, *written, *stored;
  } cases[] = {
      {"vertical", " 9999  1.2", " 1000  1.2"},
      {"vertical", "  .001     0.", "    .1     0."},
      {"vertical", "\n -1   -1   -1", "\n   -1   -1   -1"},
      {"horizontal", "\n  0   -1   -1", "\n    0,\n2*-1"},
  };
  for (const auto& c : cases) {
    const std::string deck = deckFrom(keystrokes(c.layout));
    const ScratchFolder folder;
    writeFile("FIELD.DAT", replaced(deck, c.written, c.stored));
    // ASSERT, because without NEW.DAT the readFile() below would throw.
    ASSERT_EQ(run(kModify + "20\nNEW.DAT\n").status, 0) << c.stored;
    EXPECT_EQ(readFile("NEW.DAT"), deck) << c.stored;
  }
}

TEST(DeckTool, StopsAtADeckThatItCannotReadBack) {
  const std::string deck = deckFrom(keystrokes("vertical"));
  const std::pair<std::string, const char*> cases[] = {
      {replaced(deck, "IQTYPE=1", "IQTYPE=*"), "Internal read error, call FIELD.DAT, line 82\n"},
      {replaced(deck, "\n 5000.00", "\n 5OOO.00"),
       "FIELD.DAT, line 14: a deck that KELPOED wrote has a number in columns 1 to 8"},
      {deck.substr(0, deck.find("    7.76")), "FIELD.DAT, line 89: expected"},
      {replaced(deck, "   11   11    1", "    5   11    1"), "line 2: the wells do not suit"},
      {replaced(deck, "   6000.0    0", "   5000.0    0"), "line 38: PMAX does not match"},
      {replaced(deckFrom(keystrokes("horizontal")), "IQTYPE=1", "IQTYPE=4"),
       "line 83: a horizontal well needs"},
  };
  const ScratchFolder folder;
  for (const auto& [text, message] : cases) {
    writeFile("FIELD.DAT", text);
    const Outcome outcome = run(kModify + "20\nNEW.DAT\n");
    EXPECT_EQ(outcome.status, 4);
    EXPECT_THAT(outcome.screen, HasSubstr(message));
  }
}

}  // namespace
}  // namespace kelpo::test
