/*
 * Compares the pressure equation, its line solver, the free gas rule and the field balance with
 * small cases worked out by hand. Some tests run a whole sample deck, name just the groups they
 * set, and read the state, flows and printed text it leaves. Others fill an equation, a state or
 * block rates themselves and call one function. The solver tests use equations whose result is
 * known beforehand, so a wrong index or sign shows up as a wrong pressure.
 */
#include "sim/flow/free_gas.h"
#include "sim/flow/line_relaxation.h"
#include "sim/flow/material_balance.h"
#include "sim/flow/pressure_equation.h"
#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

using ::testing::AllOf;

TEST(PressureEquation, TakesMobilitiesFromUpstreamAndATieFromTheNeighbour) {
  // TX = 6.328 and CCOEF = 20000 * (So * 5E-5 / 1.2 + 1E-5). A coefficient is TX times the upstream
  // total mobility: 0.6 in block 1 and 0.75 in block 2.
  SampleDeck deck{.initialState = "1 1\n2000 2000\n.8 .5\n.2 .5\n0 0\n5*0"};
  const Simulated tie = simulate(deck);
  // At equal pressures each block takes the mobility of the other, so the one shared face has two
  // coefficients: .75 in AE of block 1 and .6 in AW of block 2. The zeros belong to the outer
  // faces.
  EXPECT_THAT(valuesOf(tie->equation.AE), AreNear({6.328F * .75F, 0}, 1E-5F));
  EXPECT_THAT(valuesOf(tie->equation.AW), AreNear({0, 6.328F * .6F}, 1E-5F));
  // The diagonal is minus the face coefficient minus CCOEF, which for block 1 is 20000 * (.8 *
  // 5E-5 / 1.2 + 1E-5) = .866667. B is minus CCOEF times 2000 psi, so -1733.333.
  EXPECT_THAT(valuesOf(tie->equation.E), AreNear({-4.746F - .866667F, -3.7968F - .616667F}, 1E-5F));
  EXPECT_THAT(valuesOf(tie->equation.B), AreNear({-1733.333F, -1233.333F}, 1E-2F));

  // A tenth of a psi is enough to make block 1 upstream, and its own .6 replaces the .75.
  deck.initialState = replaced(deck.initialState, "2000 2000", "2000.1 2000");
  EXPECT_NEAR(simulate(deck)->equation.AE[0], 6.328 * .6, 1E-4);
}

TEST(PressureEquation, GravityAndCapillarityDriveFlowAtEqualPressures) {
  // TZ = 63.28. Over 10 ft oil weighs 3.15117 psi, water 4.33333 and gas 0.69444. With PCOW =
  // 10 Sw and PCGO = 20 Sg the lower block sees the heads 3.15117, 4.33333 + 3 and 0.69444 + 2, and
  // the upper block is upstream with mobilities over volume factors of 0.35 / 1.2, 0.2 and 1000.
  const Simulated run = simulate({.dimensions = "1 1 2",
                                  .saturationTable = "0 0 0 0 0 0\n1.1 1.1 1.1 1.1 11 22",
                                  .initialState = "2 2\n2*2000\n.7 .5\n.2 .5"});
  const BlockInflow& lower = run->flows.into[1];
  EXPECT_NEAR(lower.GOSUM, 58.160, 1E-3);
  EXPECT_NEAR(lower.GWSUM, 92.811, 1E-3);
  // Gas arrives free, 63.28 * 1000 * 2.69444 = 170504, and dissolved, as 89.045 SCF in each ft3 of
  // the oil inflow.
  EXPECT_NEAR(lower.GGSUM, 170504 + 89.045 * 58.160, 2);
  EXPECT_NEAR(run->flows.into[0].GWSUM, -92.811, 1E-3);
}

TEST(PressureEquation, NothingCrossesTheBoundaryOrAFaceWithoutViscosity) {
  SampleDeck deck{.dimensions = "1 1 2", .limits = "5 1 1 99 9 1E6 0 9000"};
  const Simulated closed = simulate(deck);
  // Faces 1 and 3 are the top and bottom of a column of two blocks. The values are stored, but the
  // pressures must match the closed run exactly.
  deck.faceModifications = "0 0 2 0\n1 1 1 500\n1 1 3 500";
  const Simulated modified = simulate(deck);
  EXPECT_EQ(modified->reservoir.transmissibilities.TZ(1, 1, 3), 500);
  EXPECT_EQ(valuesOf(modified->state.P), valuesOf(closed->state.P));

  // Water without viscosity must give a transmissibility of 0 instead of an infinite one, and the
  // well must still make its 5 STB/D of oil.
  deck.waterTable = "5000 0 1 0";
  const Simulated inviscid = simulate(deck.withWells("1 0 0\nP\n1 1 1 1 1 5 0 0 0\n1 0"));
  EXPECT_EQ(inviscid->flows.into[0].T[Bottom][Water], 0);
  EXPECT_NEAR(inviscid->results.rates.QOPRD, 5, 1E-5);
}

TEST(PressureEquation, PrintsItsTermsAndCoefficients) {
  const Simulated run = simulate({.prints = "0 1 0 0 1"});
  const std::string zero = "   0.000000E+00";
  const std::string FO = "   0.333333E+00";
  // For block 1 AE is 6.328 * .6 = 3.7968, E is -3.7968 - .866667 = -4.66347 and B is -.866667 *
  // 2000. Numbers fill 15 columns.
  EXPECT_THAT(textOf(run.out),
              AllOf(HasLines({"", "", "", "   1  1  1" + zero + FO + repeated(zero, 4)}),
                    // The east side of block 2 is the boundary, and repeats the last east face.
                    HasLines({"   2  1  1" + FO + FO + repeated(zero, 4)}),
                    HasLines({"   2  1  1   0.210933E+01" + repeated(zero, 5) +
                              "   0.120000E+01   0.890450E+02"}),
                    HasLines({"   1  1  1" + repeated(zero, 3) + "  -0.466347E+01   0.379680E+01" +
                              zero + zero + "  -0.173333E+04"})));
}

/// A diagonally dominant equation with uneven coefficients, whose solution is exact(b).
struct KnownEquation : PressureEquation {
  static float exact(Block b) { return static_cast<float>(b.I + 2 * b.J * b.K); }

  explicit KnownEquation(GridDims dimensions) : PressureEquation{dimensions} {
    for (const Block b : grid) {
      // The extra -0.5 keeps the diagonal larger than the sum of its neighbours, and nonzero in a
      // grid of one block.
      E(b) = -0.5F;
      for (const Side side : kSides) {
        if (!grid.hasNeighbour(b, side)) continue;
        const Block n = b.neighbour(side);
        // The sum of both indices makes the coefficient the same from either side of a face; the
        // remainder varies it between 1 and 3.
        const auto A = static_cast<float>(1 + (grid.indexOf(b) + grid.indexOf(n)) % 3);
        (this->*kCoefficientToward[side])(b) = A;
        E(b) -= A;
        B(b) += A * exact(n);
      }
      // Has to follow the loop over the sides, since E(b) is complete only then. For a single
      // block exact is 3, E is -0.5 and B is -1.5.
      B(b) += E(b) * exact(b);
    }
  }
};

TEST(LineRelaxation, ConvergesOnGridsOfEveryShape) {
  for (const GridDims grid : {GridDims{1, 1, 1},
                              {100, 1, 1},
                              {1, 100, 1},
                              {1, 1, 20},
                              {19, 1, 19},
                              {1, 19, 19},
                              {5, 3, 9},
                              {10, 10, 7},
                              {100, 4, 1},
                              {4, 100, 1}}) {
    // Made anew for each grid, because LSOR can change OMEGA in it.
    RunControl control{.MITR = 500, .OMEGA = 1.4F, .TOL = 3E-4F};
    BlockArray P(grid);
    EXPECT_TRUE(LSOR(KnownEquation(grid), control, P).converged) << grid;
    // TOL is held against the change in a sweep, not the distance from the solution, so the error
    // allowed here is wider.
    for (const Block b : grid) ASSERT_NEAR(P(b), KnownEquation::exact(b), 5E-3) << grid << b;
  }
}

TEST(LineRelaxation, ALineSeesTheNewValuesOfTheLinesBeforeItOnly) {
  // -4 P + neighbours = -8 from P = 1 with OMEGA = 1.5. Line (1,1): X = 10 / 4 and P = 3.25. Lines
  // (2,1) and (1,2): X = 12.25 / 4 and P = 4.09375. Line (2,2): X = 16.1875 / 4.
  const GridDims grid{1, 2, 2};
  PressureEquation equation{grid};
  equation.E.fill(-4);
  equation.B.fill(-8);
  for (int n = 1; n <= 2; ++n) {
    equation.AN(1, 1, n) = equation.AS(1, 2, n) = equation.AB(1, n, 1) = equation.AT(1, n, 2) = 1;
  }
  RunControl control{.MITR = 1, .OMEGA = 1.5F, .TOL = 0.1F};
  BlockArray P(grid);
  P.fill(1);
  // Each line holds one block and moves by OMEGA times the step to X. The last gets 1 + 1.5 *
  // (4.046875 - 1) = 5.5703125; had the lines used old values only, all four would be 3.25.
  const SolveOutcome outcome = LSOR(equation, control, P);
  EXPECT_THAT(valuesOf(P), ::testing::ElementsAre(3.25F, 4.09375F, 4.09375F, 5.5703125F));
  LineBuffer out;
  // DMAX is the largest change of the sweep, 5.5703125 - 1, far above the TOL of 0.1.
  reportSolve(out, 1, outcome, control);
  EXPECT_EQ(out.lines, (Lines{at(15, "CONVERGENCE(LSOR)  WAS NOT REACHED IN     1 ITERATIONS"),
                              at(15, "TOL =  0.1000000          DMAX =       4.5703125")}));
}

TEST(LineRelaxation, AdaptsOmegaToYoungsOptimum) {
  // For 2 P(J) = P(J-1) + P(J+1) in 20 unknowns the best factor is 2 / (1 + sin(pi / 21)) = 1.7406.
  const GridDims grid{1, 20, 1};
  PressureEquation equation{grid};
  equation.E.fill(-2);
  for (int J = 1; J < 20; ++J) equation.AN(1, J, 1) = equation.AS(1, J + 1, 1) = 1;
  // B stays zero, so the solution is P = 0 and the starting 1000 is all error. OMEGA starts
  // without over-relaxation and LSOR leaves the adapted factor in control.
  RunControl control{.MITR = 500, .OMEGA = 1, .TOL = 0.01F, .TOL1 = 1E-5F};
  BlockArray P(grid);
  P.fill(1000);
  EXPECT_TRUE(LSOR(equation, control, P).converged);
  EXPECT_NEAR(control.OMEGA, 1.7406, 0.01);
}

TEST(LineRelaxation, SurvivesAZeroPivotAndSweepsThatChangeNothing) {
  const GridDims grid{2, 1, 1};
  PressureEquation equation{grid};  // The first block has no equation at all.
  equation.E[1] = -2;
  equation.AW[1] = 1;
  // No change can be as small as a negative TOL, so all five sweeps run.
  RunControl control{.MITR = 5, .OMEGA = 1, .TOL = -1, .TOL1 = 0.1F};
  BlockArray P(grid);
  P.fill(8);
  EXPECT_EQ(LSOR(equation, control, P).ITER, 5);
  // The block without an equation keeps its 8, and the other solves -2 P + 8 = 0. Later sweeps
  // then change nothing, and OMEGA must stay finite and unchanged.
  EXPECT_THAT(valuesOf(P), ::testing::ElementsAre(8, 4));
  EXPECT_EQ(control.OMEGA, 1);
}

TEST(FreeGas, IsRemovedOnlyFromLoneUndersaturatedBlocksThatDidNotRise) {
  // The first case meets each condition at its limit: P equal to the old 2000 and to PBOT, and
  // 1E-4 of gas next door. Each other case breaks one condition and keeps its gas.
  const struct {
    float P, PBOT, gasNextDoor, SGAS;
  } cases[] = {
      {2000, 2000, 1E-4F, 0}, {2001, 1000, 0, .1F}, {1999, 2000, 0, .1F}, {1999, 1000, 2E-4F, .1F}};
  for (const auto& c : cases) {
    const Simulated run = readOnly(SampleDeck{.initialState = "2 0\n2000\n.7 .2 0"}.text());
    State& state = run.simulation->state;
    state.P[0] = c.P;
    state.PBOT[0] = c.PBOT;
    state.SGASN[1] = c.gasNextDoor;
    removeStrayGas(run->rates, state);
    EXPECT_NEAR(state.SGAS[0], c.SGAS, 1E-6);
    // Oil takes the place of removed gas: .7 + .1 = .8.
    EXPECT_NEAR(state.SOIL[0], 0.8F - c.SGAS, 1E-6);
  }
}

TEST(FreeGas, MovesTheBubblePointUnlessItIsFixed) {
  // At 1000 psi the gas adds 0.1 * 1.25 / (0.5 * 0.01) = 25 to the dissolved 89.045 SCF/ft3, and
  // the table gains 0.089045 for each psi. The second block has no oil.
  SampleDeck deck{.faceModifications = "1 0 0 0\n2 1 1 0",
                  .initialState = "2 1\n2000\n.5 0\n.4 .9"};
  // The zero TX between the blocks keeps flow from blurring the result.
  EXPECT_THAT(valuesOf(simulate(deck)->state.PBOT), ::testing::ElementsAre(1000, 1000));
  // The last figure, now 0, frees the bubble point: 1000 + 25 / 0.089045 = 1280.76.
  deck.bubblePoint = "1000 0 -5E-5 0 5000 0";
  EXPECT_THAT(valuesOf(simulate(deck)->state.PBOT), AreNear({1280.76F, 1000}, 0.01F));
}

TEST(MaterialBalance, SeparatesProductionFromInjectionAndMeasuresTheErrors) {
  const GridDims grid{2, 1, 1};
  State state{grid};
  BlockRates rates{grid};
  BlockArray VP(grid);
  const auto set = [](BlockArray& array, float first, float second) {
    array[0] = first;
    array[1] = second;
  };
  set(VP, 1, 3);
  set(state.PN, 1000, 2000);
  set(state.P, 600, 2000);
  set(rates.QOBLK, 673.8F, -112.3F);    // 120 and -20 STB/D
  set(rates.QWBLK, 280.75F, -1684.5F);  // 50 and -300 STB/D
  set(rates.QGBLK, 50000, -20000);
  InPlace inPlace{{.PVTOT = 4}};
  inPlace.PREVOIL = 1200;
  inPlace.OIP = 1010;
  inPlace.PREVWAT = 500;
  inPlace.WIP = 980;
  FieldResults results{.rates = {}, .cumulatives = {.CUMO = 300}, .errors = {.MBG = 7}};

  // Over 2 days CUMO becomes 300 + 200 = 500, so CGOR is 100 MSCF * 1000 / 500 = 200 SCF/STB,
  // while GOR stays in MSCF/STB. MBO compares 1010 with 1200 - 200, and MBW compares 980 with 500
  // + 500. MBG keeps its 7, as no gas in place was given.
  MATBAL(2, state, rates, VP, inPlace, results);
  const auto& [r, total, errors] = results;
  EXPECT_THAT((std::vector{r.PAVGN, r.PAVG, r.QOPRD, r.QWPRD, r.QGPRD, r.QWINJ, r.QGINJ, r.WOR,
                           r.GOR, r.CWOR, r.CGOR, errors.MBO, errors.MBW, errors.MBG}),
              AreNear({1750, 1650, 100, 50, 50, -300, -20, .5F, .5F, .2F, 200, 1, -2, 7}, 2E-4F));
  EXPECT_NEAR(total.CUMWI, -600, 1E-3);
  EXPECT_NEAR(total.CUMGI, -40, 1E-4);
}

}  // namespace
}  // namespace kelpo::test
