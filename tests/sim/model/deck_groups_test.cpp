#include "sim/model/deck_groups.h"

#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

Simulated read(const SampleDeck& deck) { return readOnly(deck.text()); }

TEST(GridGroup, ConstantsAndListsGiveSizesAndDepths) {
  // A negative size code gives one value for the whole grid, and 0 gives a list: by J for DY and
  // by layer for DZ.
  const Simulated run = read({.dimensions = "1 2 2",
                              .switches = "1 0 1 5\nSO GROUP\nABC\n2.5",
                              .sizes = "-5 0 0\n100.\n50. 60.\n10. 20."});
  const Geometry& g = run->reservoir.geometry;
  EXPECT_THAT(valuesOf(g.DX), Each(100));
  EXPECT_THAT(valuesOf(g.DY), ElementsAre(50, 60, 50, 60));
  // Elevations are block centres below a top at 1000: 1000 + 10 / 2, then 1010 + 20 / 2.
  EXPECT_THAT(valuesOf(g.ELEV), ElementsAre(1005, 1005, 1020, 1020));
  // The code keeps two characters, so ABC is read as AB.
  EXPECT_EQ(run->soOptions.SOCODE, "AB");
  EXPECT_EQ(run->switches.DT, 5);
  // The frame is the 80 columns of the title and a star on either side.
  const std::string stars(82, '*');
  const std::string frame = at(24, "*" + std::string(80, ' ') + "*");
  EXPECT_THAT(
      textOf(run.out),
      AllOf(HasLines(
                {at(24, stars), frame, at(24, "*SAMPLE" + std::string(74, ' ') + "*"), frame,
                 at(24, stars), "", "", "", "", "",
                 at(15, "GRID BLOCK LENGTH (DX) IS INITIALLY SET AT  100.0000 FOR ALL NODES"), "",
                 "", "", "", "",
                 at(15, "GRID SIZE (DY) IN ROW       1 IS INITIALLY SET AT   50.00 FOR ALL NODES"),
                 ""}),
            HasLines({at(15, "********** NODE MIDPOINT ELEVATIONS **********"), "", "", " K = 1",
                      "", "  1005.", "  1005.", "", " K = 2"})));
}

TEST(GridGroup, TablesAndModificationsGiveSizesAndDepths) {
  // The DX table covers one layer and serves both. DY is given column by column, so 11 12 are the
  // two rows at I = 1. DZ has four rows, two for each layer.
  const Simulated run =
      read({.dimensions = "3 2 2",
            .sizes = "1 1 7\n1 2 3\n4 5 6\n11 12\n13 14\n15 16\n3*2\n3*4\n3*6\n3*8",
            .sizeModifications = "0 -1 2 1\n1 1 1 50\n1 1 1 10",
            .top = "1\n100 200 300\n400 500 600"});
  const Geometry& g = run->reservoir.geometry;
  EXPECT_THAT(valuesOf(g.DX), ElementsAre(1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6));
  EXPECT_THAT(valuesOf(g.DY), ElementsAre(11, 13, 15, 12, 14, 16, 11, 13, 15, 12, 14, 16));
  // The later of two changes to the same block wins, so DZ(1,1,1) is 10 and not 50. Its centre is
  // 100 + 5, and the block below it lies at 100 + 10 + 6 / 2 = 113.
  EXPECT_THAT(valuesOf(g.ELEV),
              ElementsAre(105, 201, 301, 402, 502, 602, 113, 205, 305, 408, 508, 608));
  const std::string text = textOf(run.out);
  // Layer 1 of DY appears by columns, as the deck gives it, and layer 2 by rows.
  EXPECT_THAT(text, HasLines({at(15, "********GRID BLOCK WIDTH  (DY) DISTRIBUTIO*****"), "", "",
                              " K = 1", "", "    11.   12.", "    13.   14.", "    15.   16.", "",
                              " K = 2", "", "    11.   13.   15.", "    12.   14.   16."}));
  EXPECT_THAT(text, HasLines({at(15, "********GRID BLOCK DEPTH  (DZ) NODE MODIFICATIONS**********"),
                              "", at(20, "I    J    K         NEW DZ VALUE"),
                              at(20, "1    1    1            50.0000"),
                              at(20, "1    1    1            10.0000"), "", "",
                              at(15, "********GRID BLOCK DEPTH  (DZ) DISTRIBUTION********"), "", "",
                              " K = 1", "", "    10.    2.    2."}));
  // A count of -1 prints the heading for DY without changing a value; the 0 for DX prints nothing.
  EXPECT_THAT(text, AllOf(HasSubstr("NEW DY VALUE"), Not(HasSubstr("NEW DX VALUE"))));
}

TEST(RockGroup, EachOptionFillsItsArray) {
  // The four codes choose four layouts: PHI and KY list every block, KX has one value for each
  // layer, and KZ has one row for each layer.
  const Simulated run = read({.dimensions = "2 2 2",
                              .rock = "2 0 1 3\n.1 .2\n.3 .4\n.5 .6\n.7 .8\n10 20\n"
                                      "1 2\n3 4\n5 6\n7 1000\n1 2\n3 4",
                              .rockModifications = "0 1 0 0 0\n2 1 2 99"});
  const Rock& rock = run->reservoir.rock;
  EXPECT_THAT(valuesOf(rock.PHI), ElementsAre(.1F, .2F, .3F, .4F, .5F, .6F, .7F, .8F));
  // The modification puts 99 into block (2,1,2), the sixth in the list.
  EXPECT_THAT(valuesOf(rock.KX), ElementsAre(10, 10, 10, 10, 20, 99, 20, 20));
  EXPECT_THAT(valuesOf(rock.KY), ElementsAre(1, 2, 3, 4, 5, 6, 7, 1000));
  // The row given for a layer is repeated for each J.
  EXPECT_THAT(valuesOf(rock.KZ), ElementsAre(1, 2, 1, 2, 3, 4, 3, 4));
  // A value too wide for its six columns prints as stars, as 1000.00 does here.
  EXPECT_THAT(
      textOf(run.out),
      AllOf(HasLines({" 0.10000.2000", " 0.30000.4000"}),
            HasLines({"   5.00  6.00", "   7.00******"}),
            HasLines({at(
                15, "PERMEABILITY (KX) IN LAYER    2 IS INITIALLY SET AT   20.00 FOR ALL NODES")}),
            HasLines({at(15, "**********PERMEABILITY (KX) NODE MODIFICATIONS**********")}),
            Not(HasSubstr("(KX) DISTRIBUTION"))));
}

TEST(Transmissibilities, AreHalfBlocksInSeries) {
  // The middle block has the spacing factor 4 * 200 / 600, so A1 = 1E5, 1.3333E5, 1E5, and
  // TX = 0.012656 / (100 / 1E5 + 200 / 1.3333E5) = 5.0624.
  const Simulated run = read({.dimensions = "3 2 2",
                              .sizes = "0 -1 -1\n100 200 100\n100\n10",
                              .faceModifications = "0 0 0 1",
                              .prints = "0 0 0 1 0"});
  const Transmissibilities& t = run->reservoir.transmissibilities;
  // A row has one more face than it has blocks, and its first and last faces are the closed
  // boundary.
  EXPECT_THAT(std::vector(t.TX.row(2, 2).begin(), t.TX.row(2, 2).end()),
              AreNear({0, 5.0624F, 5.0624F, 0}, 1E-5F));
  // For equal blocks the series formula shortens to 0.012656 * K * area / (sum of both lengths),
  // here an area of 200 * 10 over 100 + 100.
  EXPECT_FLOAT_EQ(t.TY(2, 2, 1), 0.012656F * 100 * 200 * 10 / 200);
  EXPECT_FLOAT_EQ(t.TZ(1, 1, 2), 0.012656F * 10 * 100 * 100 / 20);
  EXPECT_THAT(textOf(run.out),
              HasLines({at(15, "**********TRANSMISSIBILITY (TX) DISTRIBUTION**********"), "", "",
                        " K = 1", "", "    0.0   5.1   5.1"}));
  // The table of KTR comes last, after the run controls.
  EXPECT_EQ(run.out.lines.back(),
            "     3    2    2     100000.000     100000.000     100000.000"
            "          5.062          6.328         63.280");
}

TEST(Transmissibilities, BarriersCloseFacesAndModificationsReopenThem) {
  // The first case closes whole faces, and its face 4 is the bottom boundary already. The second
  // closes single columns, column 1 at face 2 and column 2 at face 3. The third shows that a
  // modification is applied after the barrier. The last has two layers without permeability, where
  // the series formula would divide zero by zero.
  const struct {
    const char *KZ, *shale, *modifications;
    std::vector<float> innerFaces;
  } cases[] = {
      {"10 10 10", "1\n2\n2\n4", "0 0 0 0", {0, 0, 63.28F, 63.28F}},
      {"10 10 10", "2\n2\n2 1\n1\n3 1\n2", "0 0 0 0", {0, 63.28F, 63.28F, 0}},
      {"10 10 10", "1\n1\n3", "0 0 1 0\n2 1 3 7", {63.28F, 63.28F, 0, 7}},
      {"10 0 0", "1\n0", "0 0 0 0", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Simulated run = read({.dimensions = "2 1 3",
                                .switches = "0 1 0 1",
                                .rock = concat("-1 -1 -1 0\n.2\n100\n100\n", c.KZ),
                                .shale = c.shale,
                                .faceModifications = c.modifications});
    const std::vector<float> TZ = valuesOf(run->reservoir.transmissibilities.TZ);
    // Two columns and four levels of faces give eight values; the first and last two are the top
    // and bottom of the grid.
    EXPECT_THAT(std::vector(TZ.begin() + 2, TZ.end() - 2), AreNear(c.innerFaces, 1E-4F)) << c.shale;
  }
}

TEST(TableGroup, EchoesTheDeckAndDerivesSlopesInInternalUnits) {
  const Simulated run = read({.waterTable = "5000 1 1 0"});
  const Fluids& f = run->reservoir.fluids;
  // A table may consist of a single row, as the water table does here.
  EXPECT_THAT((std::array{f.NSAT, f.NPVTO, f.NPVTW, f.NPVTG}), ElementsAre(2, 3, 1, 4));
  EXPECT_THAT((std::array{f.RHOSCO, f.RHOSCW, f.RHOSCG}), ElementsAre(50, 62.4F, .05F));
  // Gas ratios change from barrels to cubic feet: 500 / 5.615 = 89.05. A slope stands on the row
  // that ends its interval, so the gas row at 5000 shows (.002 - .005) / (5000 - 2000) = -1E-6.
  EXPECT_THAT(textOf(run.out),
              AllOf(HasLines({"     1.1000    1.1000    1.1000    1.1000      0.00      0.00", "",
                              "", at(7, "HEADER") + std::string(74, ' '), "",
                              "   1000.00 0.000E+00 -0.500E-04      0.00   5000.00    1"}),
                    HasLines({"       1000.0   2.0000    1.2500    500.00"}),
                    HasLines({"       2000.0   0.0200 0.5000E-02  0.100E-04"}),
                    HasLines({at(16, "P        BO      DBO/DP        RSO     DRSO/DP"), "",
                              at(14, "1000.0  1.2500    0.2500E-03    89.0   0.8905E-01")}),
                    HasLines({at(14, "5000.0      0.2000E-02    -0.1000E-05")})));
}

TEST(InitialState, EachZoneHangsFromItsContact) {
  // Centres at 1005 (gas), 1015 and 1025 (oil, on the contacts) and 1035 ft (water). Densities:
  // gas 0.05 / 0.01, oil (89.045 * 0.05 + 50) / 1.2 = 45.377, water 62.4 lb/ft3.
  const Simulated run =
      read({.dimensions = "1 1 4", .initialState = "0 0\n2000 1000 1025 1015\n.7 .2 .5"});
  // Oil and water hang from 2000 psi at 1025 ft, gas from 1000 psi at 1015 ft. The second block
  // lies 10 ft above its contact, 2000 - 10 * 45.377 / 144 = 1996.849, and the first has 1000 - 10
  // * 5 / 144 = 999.653. Nothing joins the two pressures where the zones meet.
  EXPECT_THAT(valuesOf(run->state.PN), AreNear({999.653F, 1996.849F, 2000, 2004.333F}, 1E-3F));
  EXPECT_THAT(valuesOf(run->state.SGAS), AreNear({.1F, .1F, .1F, .1F}, 1E-6F));
  EXPECT_THAT(valuesOf(run->state.PBOT), Each(1000));
}

TEST(InitialState, OptionsDifferInTheirClampAndTheirContinuation) {
  // The saturations of the second block add up to 1.25, which leaves -.25 for gas. Depending on
  // the options, both, one or neither of SGAS and SGASN are raised to 0. Only the last group
  // carries a time and cumulatives, and it also uses D exponents.
  const struct {
    const char* group;
    float SGAS, SGASN, TIME;
    int NLINE2;
  } cases[] = {
      {"1 0\n1500\n2500\n.75 .5 0", 0, -.25F, 0, 5},
      {"2 2\n1500 2500\n.5 .75\n.25 .5", -.25F, -.25F, 0, 5},
      {"2 1\n1500 2500\n.5\n.75\n.25\n.5", 0, 0, 0, 7},
      {"1 1\n.15D4\n.25D4\n.5\n.75\n.25\n.5\n30 2\n1 2 3\n-4 -5", 0, 0, 30, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    const Simulated run = read({.dimensions = "1 1 2", .initialState = c.group});
    const State& s = run->state;
    EXPECT_THAT(valuesOf(s.P), ElementsAre(1500, 2500));
    EXPECT_THAT((std::array{s.SOILN[1], s.SWATN[1], s.SGAS[1], s.SGASN[1]}),
                ElementsAre(.75F, .5F, c.SGAS, c.SGASN));
    EXPECT_EQ(run->time.TIME, c.TIME);
    EXPECT_EQ(run->results.cumulatives.CUMGI, c.TIME > 0 ? -5 : 0);
    // NLINE2 counts the lines of the group with its header: the first group has four lines, so 5,
    // and the last has ten, so 11.
    EXPECT_EQ(run->lines.NLINE2, c.NLINE2);
  }
}

TEST(RunControls, AreEchoed) {
  // The GOR limit of 1E7 is too wide for its eight columns and prints as stars, while 14.7 psi
  // rounds to 15.
  const Simulated run = read({.limits = "1000 1.2 .5 365 50 1E7 14.7 9000"});
  EXPECT_THAT(
      textOf(run.out),
      HasLines(
          {at(15, "MAXIMUM NUMBER OF TIME-STEPS = 1000"),
           at(15, "FACTOR FOR INCREASING DELT =  1.200000   WHEN DSMAX AND DPMAX NOT EXCEEDED."),
           at(15, "FACTOR FOR DECREASING DELT =  0.500000   WHEN DSMAX OR DPMAX IS EXCEEDED."),
           at(15, "MAXIMUM SIMULATION TIME = 365.000000"),
           at(15, "MAXIMUM RESERVOIR WOR/TIME-STEP =     50. STB/STB"),
           at(15, "MAXIMUM RESERVOIR GOR/TIME-STEP =******** SCF/STB"),
           at(15, "MINIMUM AVERAGE RESERVOIR PRESSURE/TIME-STEP =     15."),
           at(15, "MAXIMUM AVERAGE RESERVOIR PRESSURE/TIME-STEP =   9000."), "", "", "", "",
           at(15, "SOLUTION METHOD IS LSOR:"),
           at(20, "MAXIMUM NUMBER OF ITERATIONS      (MITR) =        500"),
           at(20, "INITIAL ACCELERATION PARAMETER    (OMEGA) =     1.0000"),
           at(20, "MAXIMUM PRESSURE RESIDUAL          (TOL) =     0.0010")}));
}

}  // namespace
}  // namespace kelpo::test
