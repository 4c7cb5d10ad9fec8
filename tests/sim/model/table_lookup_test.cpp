/*
 * Checks the table lookups on short tables whose results can be followed by hand, at the rows,
 * between them and past both ends. The last test reads the slopes through FluidAt from the tables
 * of the default deck.
 */
#include "sim/model/table_lookup.h"

#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

TEST(Lookup, InterpolatesExtendsDownwardAndHoldsTheLastRow) {
  const struct {
    Column XTAB;
    int NTAB;
    float XV, expected;
  } cases[] = {
      {{0, 1, 3}, 3, 0.25F, 12.5F},
      {{0, 1, 3}, 3, 1, 20},
      {{0, 1, 3}, 3, 2, 35},
      {{0, 1, 3}, 3, 3, 50},
      {{0, 1, 3}, 3, 99, 50},
      {{0, 1, 3}, 3, -0.5F, 5},
      {{5}, 1, 0, 10},
      {{1, 1, 3}, 3, 0, 10},
      {{1, 1, 3}, 3, 1, 20},
      {{0, 4, 2, 8}, 4, 3, 17.5F},  // unordered: the first interval that reaches past the argument
  };
  for (const auto& c : cases) {
    EXPECT_EQ(INTERP(c.XTAB, {10, 20, 50, 70}, c.NTAB, c.XV), c.expected) << c.XV;
  }
}

TEST(Lookup, OilFollowsItsSlopeFromTheBubblePoint) {
  const struct {
    float PB, PV, expected;
  } cases[] = {{150, 125, 12.5F}, {150, 150, 15}, {150, 160, 10}, {300, 310, 15}, {50, 60, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(INTPVT(locate(c.PB, {100, 200}, 2, c.PV), -0.5F, {10, 20}), c.expected) << c.PV;
  }
}

TEST(Lookup, GasTakesTheSlopeOfItsIntervalWhileOilBlendsTwoAboveTheFirst) {
  const Simulated run = readOnly(SampleDeck().text());
  const Fluids& fluids = run->reservoir.fluids;
  const std::pair<float, float> cases[] = {{-50, -1E-5F},  {10, -1E-5F},   {1000, -5E-6F},
                                           {1100, -5E-6F}, {5000, -1E-6F}, {9000, -1E-6F}};
  for (const auto& [P, slope] : cases)
    EXPECT_FLOAT_EQ(FluidAt(fluids, P, 1000).DBGDP(), slope) << P;
  for (const float P : {-50.0F, 500.0F}) {
    EXPECT_FLOAT_EQ(FluidAt(fluids, P, 1000).DBODP(), 2.5E-4F) << P;
    EXPECT_FLOAT_EQ(FluidAt(fluids, P, 1000).DRSODP(), 0.089045F) << P;
  }
  // 3000 psi lies in the interval after the first, so the slopes of both intervals are averaged.
  EXPECT_FLOAT_EQ(FluidAt(fluids, 3000, 5000).DBODP(), (2.5E-4F + 6.25E-5F) / 2);
  // One psi above the bubble point the undersaturated slope applies instead of the table.
  EXPECT_FLOAT_EQ(FluidAt(fluids, 1001, 1000).DBODP(), -5E-5F);
}

}  // namespace
}  // namespace kelpo::test
