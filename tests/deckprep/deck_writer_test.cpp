/*
 * Compares the deck that WRTFILE makes with literal lines, and the reasons that whyUnwritable()
 * gives with expected phrases. A case starts from the valid inputs of field() and applies a Change
 * to them, so a difference in the output comes from that change. expectLines() also sends the deck
 * through RDFILE and back, which ties the reader and the writer to each other.
 */
#include "deckprep/deck_writer.h"

#include <gmock/gmock.h>

#include "deckprep/deck_reader.h"
#include "deckprep/deck_rules.h"
#include "tests/harness/harness.h"

namespace kelpo::test {
namespace {

using ::testing::HasSubstr;
using Change = std::function<void(DeckInputs&)>;

// The expected texts below are worked out from these values, so a new value here means new
// literals there. 40 acres are 1,742,400 square feet, a square with a side of 1320 ft, or 11
// blocks of 120 ft. The saturations add up to 100.
DeckInputs field(const Change& change = [](DeckInputs&) {}) {
  DeckInputs in{.TITLE = "FIELD",
                .AREA = 40,
                .PAY = 50,
                .DEPTH = 5000,
                .TEMP = 148,
                .PRES = 2500,
                .POR = 20,
                .PERMX = 100,
                .PERMY = 100,
                .PERMZ = 10,
                .API = 35,
                .RHOG = 0.7F,
                .SOPCT = 75,
                .SWPCT = 25,
                .PBO = 1500,
                .TMAX = 1000,
                .IPRIM = 1,
                .PWF = 500,
                .IQTYPE = 1,
                .QMAX = 300};
  change(in);
  return in;
}

// type_identity_t keeps `value` out of deduction, so Number comes from the member alone. Otherwise
// set(&DeckInputs::AREA, 0) would deduce both float and int and not compile.
template <class Number>
Change set(Number DeckInputs::*answer, std::type_identity_t<Number> value) {
  return [=](DeckInputs& in) { in.*answer = value; };
}

Change horizontal(float length, int IQTYPE = 1, float area = 40) {
  return [=](DeckInputs& in) {
    in.IWELL = 2;
    in.WELENGTH = length;
    in.IQTYPE = IQTYPE;
    in.AREA = area;
  };
}

Change fiveSpot(int IPAT, float rate = 400) {
  return [=](DeckInputs& in) {
    in.IPRIM = 2;
    in.IPAT = IPAT;
    in.INJRATE = rate;
  };
}

Change saturations(float oil, float water, float gas) {
  return
      [=](DeckInputs& in) { std::tie(in.SOPCT, in.SWPCT, in.SGPCT) = std::tie(oil, water, gas); };
}

Lines deckOf(const DeckInputs& in) {
  LineBuffer deck;
  WRTFILE(in, deck);
  return deck.lines;
}

DeckInputs readBack(const Lines& deck) {
  RecordReader reader = readerOf(joinLines(deck));
  LineBuffer console;
  return RDFILE(reader, console);
}

// firstLine counts from 1, and the lines expected from there on must lie within the deck.
struct Expected {
  Change change;
  int firstLine;
  Lines lines;
};

/// Each deck must also come out the same when it is read back and written again.
void expectLines(std::initializer_list<Expected> cases) {
  for (const auto& [change, firstLine, lines] : cases) {
    const Lines deck = deckOf(field(change));
    const auto first = deck.begin() + firstLine - 1;
    EXPECT_EQ(Lines(first, first + std::ssize(lines)), lines);
    EXPECT_EQ(whyUnwritable(readBack(deck)), std::nullopt) << lines.front();
    // The decks are compared, not the inputs, because writing may round: a PERMZ of 0.014 is
    // written as 0.01 and comes back as that, but the second deck must still repeat the first.
    EXPECT_EQ(deckOf(readBack(deck)), deck);
  }
}

const Change kNoChange = [](DeckInputs&) {};

TEST(DeckWriter, PutsEachAnswerInItsPlace) {
  EXPECT_EQ(deckOf(field()).size(), 137U);
  // clang-format off
  expectLines({
      {kNoChange, 3, {" SO  SHALE  RESTART  DT (SWITCH)  AREA=       40.  PAY=   50.", "  0    0      1      1",
                      "GRID BLOCK LENGTH", " -1   -1   -1", "  120.00", "  120.00", "   50.00"}},
      {kNoChange, 17, {"    0.20", "  100.00", "  100.00", "   10.00",
                       "POROSITY AND PERMEABILITY MODIFICATION (NONE)  RHOG=  0.7000 API=35.0 TEMP=148.0"}},
      {kNoChange, 38, {"   1500.0   0.0000460  -0.0000232      0.0   6000.0    0"}},
      {kNoChange, 71, {"  53.011  62.300   0.056"}},
      {kNoChange, 74, {" 2500.00 2420.00 5000.00 4800.00", "    0.75    0.25    0.00"}},
      {kNoChange, 79, {" 9999  1.2    .5   1000.0   50.   100000.    0.   10000"}},
      {kNoChange, 81, {" 3000    1.7  .001     0.     .05     50."}},
      {kNoChange, 88, {"   6    6    1    1   -11      300.0   0.   0.   0.", "    7.76  500.00",
                       "   0      30.0    0    0    0    0    0    0    0"}},
      {set(&DeckInputs::IQTYPE, 2), 88, {"   6    6    1    1   -11   0.   0.   0.      300.0"}},
      {set(&DeckInputs::IQTYPE, 3), 88, {"   6    6    1    1   -11   0.   0.      300.0   0."}},
      {set(&DeckInputs::IQTYPE, 4), 88, {"   6    6    1    1   -11   0    0      0      0", "    7.76  500.00"}},
      {fiveSpot(1), 82, {"RECURRENT DATA IPRIM=2 IQTYPE=1 WELENGTH=     0.0 IPAT=1 INJRATE=    400."}},
      {fiveSpot(1), 87, {"PROD1", " 6  6  1  1  1  0  0  0       400.0", "    7.76    0.00",
                         "INJ1", " 1  1  1  1  2  0      -100.0  0  0"}},
      {fiveSpot(2), 87, {"INJ1", "  1  1  1  1  2  0.     -100.0  0.  0.", "    7.76    0.00",
                         "PROD1", " 11  11  1  1  1  0  0  0       100.0"}},
  });
  // clang-format on
}

// The grid keeps 11 blocks along the well. 500 ft take 5 blocks of 100 ft, and the other 820 ft of
// the side are shared by 6 blocks of 136.67 ft, 3 on each side, so the first node is block 4. 240
// ft take one block, number 6, and 250 ft take 3 of 83.33 ft from block 5. At 1300 ft the well
// fills all 11 with 118.18 ft each. Sizes are written ten to a line, which puts the eleventh on a
// line of its own.
TEST(DeckWriter, StretchesTheGridAroundAHorizontalWell) {
  // The index of a node is 0.00708 * sqrt(100 * 10) * DXW / ln(0.56 * 130).
  expectLines({
      {horizontal(500),
       6,
       {"  0   -1   -1",
        repeated("  136.67", 3) + repeated("  100.00", 5) + repeated("  136.67", 2), "  136.67",
        "  120.00"}},
      {horizontal(500),
       89,
       {"    5  -11       300.0  0   0   0   2", "    4    5    1    5.222    500.0"}},
      {horizontal(240, 2),
       89,
       {"    1  -11   0   0   0       300.0   2", "    6    5    1   12.532    500.0"}},
      {horizontal(250, 3),
       89,
       {"    3  -11   0   0       300.0   0   2", "    5    5    1    4.351    500.0"}},
      {horizontal(1300), 7, {repeated("  118.18", 10), "  118.18"}},
      // The whole side of 25 acres, which the deck rounds up to 1043.6 ft.
      {horizontal(1043.5516F, 1, 25), 8, {"   94.87", "   94.87"}},
  });
}

// Columns are 8 wide. 12000.00 would fill its column and touch the number before it, so it loses a
// decimal, while 10080.00 may stay whole at the start of a line. Values that need more decimals
// get them, as 2.125 does, and 0.004 must not shrink to 0.00. An index of 0.0015512 drops its
// leading zero to keep its digits.
TEST(DeckWriter, KeepsValuesApartAndAnswersUnrounded) {
  expectLines({
      {set(&DeckInputs::DEPTH, 12000), 74, {" 2500.00 2420.00 12000.0 11800.0"}},
      {set(&DeckInputs::DEPTH, 5003), 14, {" 5003.00"}},  // whose own temperature is 148.048
      {set(&DeckInputs::PRES, 10080), 74, {"10080.00 10000.0 5000.00 4800.00"}},
      {set(&DeckInputs::PWF, 10000), 89, {"    7.76 10000.0"}},
      {set(&DeckInputs::AREA, 40.1F),
       3,
       {" SO  SHALE  RESTART  DT (SWITCH)  AREA=      40.1  PAY=   50."}},
      {set(&DeckInputs::PAY, 2.125F), 9, {"   2.125"}},
      {set(&DeckInputs::POR, 12.5F), 17, {"   0.125"}},
      {saturations(72.5F, 27.5F, 0), 75, {"   0.725   0.275    0.00"}},
      {saturations(33.33F, 33.33F, 33.34F), 75, {"  0.3333  0.3333  0.3334"}},
      {set(&DeckInputs::PERMZ, 0.004F), 20, {"   0.004"}},
      {set(&DeckInputs::PERMZ, 0.014F), 20, {"    0.01"}},
      {set(&DeckInputs::PAY, 0.01F), 89, {".0015512  500.00"}},  // 0.00708 / ln(96)
      {[](DeckInputs& in) { std::tie(in.DEPTH, in.TEMP) = std::pair(5280.0F, 152.48F); },
       14,
       {" 5280.00"}},
  });
}

// The fluid rows come from a separate calculation that finds the deviation factor by bisection.
TEST(Correlations, GiveTheTables) {
  // The pressure rows lie 500 psi apart after the first at 15 psi: 2000 stands four lines below it
  // and 6000 twelve.
  expectLines({
      {kNoChange, 26, {"    0.00    0.00    0.00    0.00  568.06    4.00"}},
      {kNoChange,
       35,
       {"    0.90    1.00    0.59    0.80    4.00    4.00",
        "    1.10    1.00    1.00    1.00    4.00    4.00"}},
      {[](DeckInputs& in) { in.PERMX = in.PERMY = 10; },
       33,
       {"    0.70    0.59    0.15    0.45   64.00    4.00"}},
      {kNoChange, 40, {"     15.     3.25    1.053     1.1"}},
      {kNoChange, 44, {"   2000.     0.97    1.231   378.2"}},
      {kNoChange, 52, {"   6000.     0.43    1.712  1393.4"}},
      {set(&DeckInputs::API, 30), 44, {"   2000.     1.41    1.206   343.5"}},
      {kNoChange, 57, {"     15.   0.01225  1.144961 0.0000030 0.9980745"}},
      {kNoChange, 61, {"   2000.   0.01690  0.006826 0.0000030 0.8095652"}},
  });
}

// Some limits need working out. 0.001 acre leaves blocks of sqrt(43.56) / 11 = 0.6 ft, too small
// for a positive index. 80, 30 and -10 add up to 100, so only the sign of the gas is at fault.
// 7307.01 days is refused because the limit itself is excluded. 5 acres have a side of
// sqrt(217800) = 466.69 ft. IQTYPE 4 suits a vertical well but not a horizontal one.
TEST(DeckRules, SayInOneLineWhatCannotBeWritten) {
  const std::pair<Change, const char*> cases[] = {
      {set(&DeckInputs::AREA, 0), "area must be positive"},
      {set(&DeckInputs::AREA, 3E38F), "area of 3e+38 does not fit"},
      {set(&DeckInputs::AREA, 0.001F), "productivity index must be positive"},
      {set(&DeckInputs::PERMZ, -1), "vertical permeability must be positive"},
      {set(&DeckInputs::POR, 1E-9F), "porosity of 1e-09 does not fit"},
      {set(&DeckInputs::DEPTH, 100000), "depth of 100000 does not fit"},
      {set(&DeckInputs::API, 100), "oil gravity of 100 does not fit"},
      {set(&DeckInputs::TEMP, 0.5F), "correlations give no usable table"},
      {set(&DeckInputs::RHOG, 50), "correlations give no usable table"},
      {saturations(80, 30, -10), "gas saturation must not be negative"},
      {set(&DeckInputs::TMAX, 7307.01F), "less than 7307.01 days"},
      {set(&DeckInputs::IWELL, 3), "well type must be 1 or 2"},
      {set(&DeckInputs::IQTYPE, 10), "rate control of 10 does not fit"},
      {fiveSpot(0), "pattern must be 1 or 2"},
      {fiveSpot(1, 1E7F), "injection rate of 1e+07 does not fit"},
      {horizontal(0), "must be positive"},
      {horizontal(500, 1, 5), "longer than the side of the field, 466.69 ft"},
      {horizontal(500, 4), "must be 1, 2 or 3"},
  };
  for (const auto& [change, reason] : cases) {
    // An input that is accepted by mistake then fails the match below with a readable text.
    const std::string given = whyUnwritable(field(change)).value_or("accepted");
    EXPECT_THAT(given, HasSubstr(reason));
    EXPECT_LT(given.size(), 80U) << given;
    // A refusal must leave nothing behind that spoils the next, valid inputs.
    EXPECT_EQ(whyUnwritable(field()), std::nullopt) << "after " << given;
  }
}

}  // namespace
}  // namespace kelpo::test
