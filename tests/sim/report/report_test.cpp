/*
 * Checks the text that leaves the program: the summary table, the reports of a step and of the
 * initial state, and the restart deck. The report tests fill results and states by hand and
 * compare whole lines, so a shifted column fails. The restart tests work with real files in a
 * scratch folder, where a deck is run, its successor is compared line by line and then run in
 * turn.
 */
#include "sim/report/restart_deck.h"
#include "sim/report/step_report.h"
#include "sim/report/summary_file.h"
#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// GOR is held in MSCF/STB and CGOR in SCF/STB, so the summary prints .75 as it stands while the
// step report shows 750 next to 600.
const FieldResults kResults{.rates = {2001, 1990.5F, 100, 20, 75, -300, -40, .2F, .1F, .75F, 600},
                            .cumulatives = {12340, 1234, 7404, -56780, -900},
                            .errors = {.001F, -.002F, .003F}};

TEST(SummaryFile, HasElevenColumnsUnderTheirHeadings) {
  LineBuffer summary;
  writeSummaryHead(summary, "TITLE");
  writeSummaryRow(summary, 12, 30.5F, kResults);
  EXPECT_THAT(
      textOf(summary),
      HasLines(
          {"    N    TIME     PRESS     RATE      OIL        RATE         GAS      RATIO     RATE   WATER   RATIO",
           " (T.S.)  (DAY)    (PSI)    (B/D)     (BBL)      (MCF/D)      (MCF)    (MCF/B)   (B/D)   (BBL)   (B/B)",
           "",
           "    12    30.50  1990.50   100.00     12340.      75.00       7404.     0.75    20.00    1234.   0.20"}));
}

TEST(StepReport, GivesTheStepItsLargestChangesAndTheMapsAskedFor) {
  State state{{2, 1, 1}};
  // Both blocks change by 7 psi from an old pressure of 0. The first one keeps the tie, and the
  // report shows its change with the sign.
  state.P[0] = -7;
  state.P[1] = 7;
  state.SOIL[1] = -.02F;
  state.SWAT[1] = .02F;
  LargestChanges changes;
  // Gas does not change at all, so the block set here must survive into the report.
  changes.DSGM.block = {9, 8, 7};
  LineBuffer out;
  // Only ISWMAP is set, so the water saturation is the one map between the figures and the closing
  // banner.
  PRTPS(out, 12, {.TIME = 30.5F, .DELT = 2}, {.ISWMAP = 1}, state, kResults, changes);
  // clang-format off
  EXPECT_THAT(textOf(out), HasLines({
      at(30, std::string(69, '*')), "", "", "", "",
      " ELAPSED TIME (DAYS)        =    30.50   TIME STEP NUMBER            =   12       TIME STEP SIZE (DAYS)       =     2.00",
      "",
      " CURRENT AVG RES PRESSURE    =   1990.5   PREVIOUS AVG RES PRESSURE    =   2001.0   PRESSURE DPMAX(  1,  1,  1)  =     -7.0",
      " OIL DSMAX(  2,  1,  1)      = -0.02000   GAS DSMAX(  9,  8,  7)      =  0.00000   WATER DSMAX(  2,  1,  1)     =  0.02000",
      " OIL MATERIAL BALANCE (%)    = 0.001000   GAS MATERIAL BALANCE (%)     = 0.003000   WATER MATERIAL BALANCE (%)   =-0.002000",
      "",
      " OIL PRODUCTION RATE (STB/D) =    100.0   CUM. OIL PRODUCTION (STB)    =0.1234E+05",
      " GAS PRODUCTION RATE (MSCF/D)=     75.0   CUM. GAS PRODUCTION (MSCF)   =0.7404E+04",
      " WATER PRODUCTION RATE(STB/D)=     20.0   CUM. WATER PRODUCTION (STB)  =0.1234E+04",
      "",
      " GAS INJECTION RATE (MSCF/D) =    -40.0   CUM. GAS INJECTION (MSCF)    =-.9000E+03",
      " WATER INJECTION RATE (STB/D)=   -300.0   CUM. WATER INJECTION (STB)   =-.5678E+05",
      "",
      " PRODUCING WOR (STB/STB)     =    0.200   CUM. WOR (STB/STB)          =    0.100",
      " PRODUCING GOR (SCF/STB)     =     750.   CUM. GOR (SCF/STB)          =     600.",
      "", "", "", "",
      at(15, "******** WATER SATURATION *********"), "", "", " K = 1", "", "      0.000 0.020", "", "", "",
      at(5, std::string(54, '*') + "  END OF REPORT  " + std::string(54, '*')), "", "", "", "", "", ""}));
  // clang-format on
}

TEST(StepReport, TheInitialReportHasAllMapsAndABannerOnlyAfterEquilibrium) {
  // KPI = 0 is the start from equilibrium, the only one with the banner. Twenty-one blocks are one
  // more than a printed row holds, so the last goes onto a line of its own.
  for (const int KPI : {0, 1}) {
    LineBuffer out;
    writeInitialReport(out, {KPI, 0}, State{{21, 1, 1}});
    EXPECT_EQ(textOf(out).find("******* INITIAL ARRAYS *******") != std::string::npos, KPI == 0);
    EXPECT_THAT(textOf(out), AllOf(HasSubstr("BUBBLE POINT"), Not(HasSubstr("END OF REPORT")),
                                   HasLines({at(6, repeated("    0.", 20)), at(10, "0.")})));
  }
}

TEST(RestartDeck, ReplacesTheInitialStateAndLosesNothingElse) {
  const ScratchFolder folder;
  // The last figures stand beyond column 80, and a copy cut there would lose them.
  const std::string longLine = "1000 0 -5E-5" + at(80, "0 5000 1");
  // Four blocks make the restart arrays wrap after three values. The blank line, the repeat counts
  // and the long tail after the periods have to be copied as they are, and the limit of 0
  // time-steps keeps the state as it was read.
  const SampleDeck deck{.dimensions = "4 1 1",
                        .switches = "0 0 1 1",
                        .sizes = "0 -1 -1\n100\n\n2*100\n100\n100\n10",
                        .bubblePoint = longLine,
                        .initialState = "1 0\n2000\n3*2000\n.75 .25 0",
                        .limits = "0 1 1 99 9 1E6 0 9000",
                        .periods = SampleDeck().periods + repeated("\nunused", 10000) + "\nlast"};
  writeFile("A.DAT", deck.text());
  EXPECT_THAT(runDeckFile("A.DAT").screen, HasSubstr("Writing a restart file to : A.RST"));

  const std::string P = "    0.200000000000000D+04";
  const std::string So = "    0.750000000000000D+00";
  const std::string Sw = "    0.250000000000000D+00";
  const std::string none = "    0.000000000000000D+00";
  const std::string group = joinLines(
      {"RESTART RUN -- PRESSURE & OIL/WATER SATURATION             OBTAINED FROM PREVIOUS RUN",
       "    1    1", " " + P + P + P, " " + P, " " + So + So + So, " " + So, " " + Sw + Sw + Sw,
       " " + Sw, "     0.00000        1.00000    ", " " + none + none + none, " " + none + none});
  // The copy fills its lines to 80 columns, so the expected text is filled in the same way.
  const auto cards = [](const std::string& text) {
    Lines lines = splitLines(text);
    for (std::string& line : lines) line = padded(line, 80);
    return joinLines(lines);
  };
  // Only the header and lines of the initial state give way to the new group; everything before
  // and after must match.
  const std::string expected =
      replaced(cards(deck.text()), cards("HEADER\n" + deck.initialState), group);
  EXPECT_TRUE(joinLines(splitLines(readFile("A.RST"))) == expected);

  EXPECT_EQ(runDeckFile("A.RST").status, 0);
  // With no steps taken, a restart from the restart deck has to reproduce it exactly.
  EXPECT_TRUE(readFile("A.NEW") == readFile("A.RST"));
}

TEST(RestartDeck, AFailureLeavesTheOlderOne) {
  const ScratchFolder folder;
  writeFile("A.DAT", "cut\nshort\n");
  writeFile("A.RST", "older");
  LineBuffer console;
  EXPECT_THAT(fatalErrorOf([&] {
                RESTART(console, "A.DAT", "A.RST", {2, 4}, State{{1, 1, 1}}, {}, {});
              }),
              HasSubstr("A.DAT, line 3"));
  EXPECT_EQ(readFile("A.RST"), "older");
  EXPECT_EQ(folder.names(), (Lines{"A.DAT", "A.RST"}));
}

}  // namespace
}  // namespace kelpo::test
