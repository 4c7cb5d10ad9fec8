/*
 * Fortran-style layouts and list-directed output are rendered into a LineBuffer and compared line
 * by line. The small templates laidOut and freeForm each start with a fresh buffer, so no column
 * or open line carries over between cases.
 */
#include "support/layout.h"

#include <gmock/gmock.h>

#include <limits>

#include "support/failure.h"
#include "tests/harness/harness.h"

namespace kelpo::test {
namespace {

template <class... Items>
Lines laidOut(std::string_view layout, const Items&... items) {
  LineBuffer buffer;
  buffer.write(layout, items...);
  return buffer.lines;
}

template <class... Items>
Lines freeForm(const Items&... items) {
  LineBuffer buffer;
  buffer.writeFreeForm(items...);
  return buffer.lines;
}

TEST(Layout, RealsAreRoundedAndFitted) {
  const struct {
    const char* layout;
    double value;
    const char* text;
  } cases[] = {
      {"(F8.2)", 3.14159, "    3.14"},
      {"(F6.0)", 14.7, "   15."},
      {"(F5.2)", 9.996, "10.00"},
      {"(F6.2)", 999.996, "******"},
      {"(F4.2)", 2.675, "2.67"},  // the nearest double lies below 2.675
      {"(F6.4)", 0.25, "0.2500"},
      {"(F6.4)", -0.25, "-.2500"},
      {"(F5.4)", 0.25, ".2500"},
      {"(F6.2)", -0.004, "  0.00"},
      {"(F3.0)", -0.4, " 0."},
      {"(F8.0)", 1e300, "********"},
      {"(E10.4)", 12340, "0.1234E+05"},
      {"(E10.4)", -12340, "-.1234E+05"},
      {"(E11.4)", -12340, "-0.1234E+05"},
      {"(E10.3)", 9.9996e-6, " 0.100E-04"},
      {"(E10.4)", 0, "0.0000E+00"},
      {"(E8.4)", 1, "********"},
  };
  for (const auto& c : cases) EXPECT_EQ(laidOut(c.layout, c.value), Lines{c.text}) << c.layout;
}

TEST(Layout, PlacesTextsAndIntegersByColumn) {
  // T14 moves to column 14, where A3 pads "é" on the right as one character and cuts "long" to
  // "lon". 100 overflows I2, and the trailing 2X leaves real blanks.
  EXPECT_EQ(laidOut("(1X,'A, (B)',I3,T14,A3,A3,2('*-'),I2,2X)", -5, "é", "long", 100),
            Lines{" A, (B) -5   é  lon*-*-**  "});
  EXPECT_EQ(laidOut("('║',T4,'║')"), Lines{"║  ║"});
}

TEST(Layout, EverySlashAndTheEndCloseALine) {
  EXPECT_EQ(laidOut("(/,/)"), (Lines{"", "", ""}));
  EXPECT_EQ(laidOut("('A',2(/))"), (Lines{"A", "", ""}));
}

TEST(Layout, RestartsForMoreValuesAndStopsForFewer) {
  EXPECT_EQ(laidOut("(1X,2I2)", std::vector{1, 2, 3, 4, 5}), (Lines{"  1 2", "  3 4", "  5"}));
  // Leftover values restart at the last group with its repeat count, not at 'A'. The final '.'
  // needs no value, so it is still written.
  EXPECT_EQ(laidOut("('A',I1,2('-',I1),'.')", std::vector{1, 2, 3, 4, 5}),
            (Lines{"A1-2-3.", "-4-5."}));
  // Output stops at the first item that lacks a value, after any text before it.
  EXPECT_EQ(laidOut("(I1,' and',I2,' end')", 1), Lines{"1 and"});
}

TEST(Layout, NeverWritesANumberThatIsNotFinite) {
  EXPECT_THROW(laidOut("(F8.2)", std::numeric_limits<float>::infinity()), FatalError);
  EXPECT_THROW(freeForm(std::numeric_limits<double>::quiet_NaN()), FatalError);
}

TEST(FreeFormOutput, ChoosesTheFormByTypeAndSize) {
  // The choice follows rounding to six digits: 999999.7 becomes 1000000 and takes an exponent,
  // while 0.05 takes one for being below 0.1. Zero is the exception.
  const std::pair<float, const char*> cases[] = {
      {0, "     0.00000    "},         {0.1F, "    0.100000    "},
      {1234.567F, "     1234.57    "}, {-999999, "    -999999.    "},
      {9.999999F, "     10.0000    "}, {999999.7F, "    0.100000E+07"},
      {0.05F, "    0.500000E-01"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(freeForm(value), Lines{text});
  EXPECT_EQ(freeForm("N", -7, 1234.56789012345), Lines{" N          -7    0.123456789012345D+04"});
}

TEST(FreeFormOutput, BreaksBeforeColumn81ButNeverInsideAText) {
  const std::string one = "    0.100000000000000D+01";
  // A double takes 25 columns, so three and the leading blank fill 76 and a fourth would pass 80.
  EXPECT_EQ(freeForm(std::vector(4, 1.0)), (Lines{" " + one + one + one, " " + one}));
  // The blank, 78 letters and "b" end exactly at column 80, so only "c" moves on.
  EXPECT_EQ(freeForm(std::string(78, 'a'), "b", "c"),
            (Lines{" " + std::string(78, 'a') + "b", " c"}));
  EXPECT_EQ(freeForm(std::string(90, 'a')), Lines{" " + std::string(90, 'a')});
}

}  // namespace
}  // namespace kelpo::test
