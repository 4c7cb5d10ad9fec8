#include <algorithm>
#include <cmath>

#include "sim/wells/slant_productivity.h"
#include "sim/wells/slant_trajectory.h"
#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

/// Uniform blocks of 100 md.
std::unique_ptr<Reservoir> uniform(GridDims grid, PerAxis<float> size = {100, 100, 100}) {
  auto reservoir = std::make_unique<Reservoir>(Reservoir{grid});
  for (const Axis axis : kAxes) {
    along(axis, reservoir->geometry.DX, reservoir->geometry.DY, reservoir->geometry.DZ)
        .fill(size[axis]);
    along(axis, reservoir->rock.KX, reservoir->rock.KY, reservoir->rock.KZ).fill(100);
  }
  return reservoir;
}

std::vector<Segment> segmentsOf(const Trajectory& trajectory, Block limit, const Reservoir& r) {
  std::vector<Segment> segments;
  walkTrajectory(trajectory, limit, r.geometry, [&](const Segment& s) { segments.push_back(s); });
  return segments;
}

TEST(SlantTrajectory, CrossesTheBlocksOnItsWay) {
  const auto r = uniform({5, 5, 3}, {100, 100, 20});
  const auto between = [&](Block start, Block end) {
    return trajectoryBetween(start, end, r->geometry);
  };
  const struct {
    Trajectory trajectory;
    Block limit;
    std::vector<Block> blocks;
    std::vector<float> lengths;
  } cases[] = {
      {{{1, 2, 1}, 350, 90, 0}, {3, 9, 9}, {{3, 2, 1}, {4, 2, 1}}, {100, 50}},
      {{{2, 4, 1}, 999, 90, -90}, {2, 4, 1}, {{2, 4, 1}, {2, 5, 1}}, {100, 100}},
      {{{2, 2, 1}, 999, 90, 540}, {0, 2, 1}, {}, {}},
      // 30 degrees from -y toward -x: 115.47 ft for each row, and the column ends after 200 ft
      {{{3, 3, 2}, 220, 90, 120},
       {3, 3, 2},
       {{3, 3, 2}, {3, 2, 2}, {2, 2, 2}},
       {115.47F, 84.53F, 20}},
      {{{1, 1, 3}, 30, 180, 45}, {5, 0, 3}, {{1, 1, 3}, {1, 1, 2}}, {20, 10}},
      {between({2, 2, 1}, {3, 3, 1}), {2, 2, 1}, {{2, 2, 1}, {3, 3, 1}}, {141.42F, 141.42F}},
      {between({3, 1, 2}, {2, 1, 1}), {3, 1, 2}, {{3, 1, 2}, {2, 1, 1}}, {101.98F, 101.98F}},
      {between({2, 3, 1}, {2, 3, 1}), {2, 3, 1}, {{2, 3, 1}, {2, 2, 1}}, {100, 42.83F}},
  };
  for (const auto& c : cases) {
    std::vector<Block> blocks;
    std::vector<float> lengths;
    for (const Segment& segment : segmentsOf(c.trajectory, c.limit, *r)) {
      blocks.push_back(segment.block);
      lengths.push_back(segment.SEGLEN);
    }
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_THAT(lengths, AreNear(c.lengths, 0.01F));
  }
}

TEST(SlantTrajectory, DoesNotSkipANarrowEndBlock) {
  // It falls 20 ft in 2010 and enters layer 2 at 1000 ft, 5 ft early. So it is within reach of
  // layer 3 on entering the last column, and gets there 5 ft further on.
  const auto r = uniform({6, 1, 3}, {500, 500, 10});
  for (int K = 1; K <= 3; ++K) r->geometry.DX(5, 1, K) = 10;
  const Segment last =
      segmentsOf(trajectoryBetween({1, 1, 1}, {5, 1, 2}, r->geometry), {1, 1, 1}, *r).back();
  EXPECT_EQ(last.block, (Block{5, 1, 2}));
  EXPECT_NEAR(last.SEGLEN, 5, 0.05);
}

/// The equivalent radius of the projection along x, from its index.
double radiusAt(Block block, const Reservoir& r, PerAxis<float> offset = {}) {
  const NodeProductivity node = slantProductivity({block, 100, {100, 0, 0}, offset}, {0.25F}, r);
  return 0.25 * std::exp(0.00708 * std::sqrt(r.rock.KY[0] * r.rock.KZ[0]) * 100 / node.PID);
}

TEST(SlantProductivity, HasTheEquivalentRadiusOfEachBoundaryCase) {
  const auto deep = uniform({3, 3, 3});
  const auto flat = uniform({3, 3, 1});
  EXPECT_NEAR(radiusAt({2, 2, 2}, *deep), 20.79, 0.005);
  EXPECT_NEAR(radiusAt({2, 1, 2}, *deep), 19.55, 0.005);
  EXPECT_NEAR(radiusAt({2, 2, 1}, *flat), 8.64, 0.005);
  // In units of the block. Corner: two neighbours at squared distances 1, 2, 4, 5, and images at
  // 1, 1 and root 2. Channel end: one at 1, 2, 2, 4, 5, 5, and images at 1, 1, 1, root 2, root 2.
  EXPECT_NEAR(radiusAt({2, 3, 3}, *deep), 100 * std::sqrt(40 / 2.0) * std::exp(-3.1416), 0.001);
  EXPECT_NEAR(radiusAt({2, 3, 1}, *flat), 100 * std::sqrt(400) / 2 * std::exp(-6.2832), 0.001);
  // A quarter block toward the closed side: the image is 0.5 away, and the neighbours have the
  // squared distances 1.5625 and 3.0625 (opposite), 1.0625 and 1.5625 (each of the other two).
  const double product = 1.5625 * 3.0625 * std::pow(1.0625 * 1.5625, 2);
  EXPECT_NEAR(radiusAt({2, 3, 2}, *deep, {0, 25, 0}),
              100 * std::exp((0.5 * std::log(product) - 6.2832) / 3) / 0.5, 0.001);
}

TEST(SlantProductivity, ScalesWithHugeBlocksAndWithAnisotropy) {
  EXPECT_NEAR(radiusAt({2, 1, 1}, *uniform({3, 3, 1}, {1E4, 1E4, 1E4})),
              100 * radiusAt({2, 1, 1}, *uniform({3, 3, 1})), 0.01);
  // KY / KZ = 16 with DY = 100 and DZ = 50: 2 sqrt(2500 * 4 + 10000 / 4) / (2.5 sqrt(12500)) = 0.8.
  const auto r = uniform({3, 3, 3}, {100, 100, 50});
  const double isotropic = radiusAt({2, 2, 2}, *r);
  r->rock.KY.fill(1600);
  EXPECT_NEAR(radiusAt({2, 2, 2}, *r) / isotropic, 0.8, 1E-5);
}

/// With 3.1416 for pi an azimuth is off by up to 1.5E-5, which moves the far end of these wells by
/// 0.01 ft: a thousandth of the distance from the nearest node to the boundary.
MATCHER(IsSameIndex, "") { return std::abs(std::get<0>(arg) / std::get<1>(arg) - 1) < 1E-3; }

TEST(SlantProductivity, DoesNotChangeWhenTheWellIsMirroredOrTheAxesArePermuted) {
  const struct {
    GridDims grid;
    Block start, end;
  } wells[] = {
      {{5, 4, 3}, {1, 1, 1}, {5, 4, 3}}, {{5, 4, 3}, {1, 1, 1}, {5, 1, 1}},
      {{5, 4, 3}, {1, 2, 1}, {4, 4, 1}}, {{5, 4, 1}, {1, 1, 1}, {5, 4, 1}},
      {{5, 4, 1}, {1, 4, 1}, {3, 4, 1}},
  };
  for (const auto& well : wells) {
    std::vector<float> first;
    PerAxis<Axis> order = kAxes;
    do {
      for (int mirrors = 0; mirrors < 8; ++mirrors) {
        const GridDims grid{well.grid[order[0]], well.grid[order[1]], well.grid[order[2]]};
        const auto moved = [&](Block b) {
          const auto index = [&](int n) {
            return (mirrors >> n & 1) != 0 ? well.grid[order[n]] + 1 - b[order[n]] : b[order[n]];
          };
          return Block{index(0), index(1), index(2)};
        };
        const auto r = uniform(grid);
        const Trajectory trajectory =
            trajectoryBetween(moved(well.start), moved(well.end), r->geometry);
        std::vector<float> indices;
        float length = 0;
        for (const Segment& segment : segmentsOf(trajectory, trajectory.start, *r)) {
          indices.push_back(slantProductivity(segment, {0.25F}, *r).PID);
          length += segment.SEGLEN;
        }
        if (first.empty()) first = indices;
        EXPECT_THAT(indices, ::testing::Pointwise(IsSameIndex(), first))
            << grid << trajectory.start;
        EXPECT_NEAR(length, trajectory.WLEN, 0.02);
      }
    } while (std::ranges::next_permutation(order).found);
  }
}

TEST(SlantSection, ListsItsNodesWithPressuresThatFollowTheColumn) {
  SampleDeck deck{.dimensions = "3 3 3",
                  .sizes = "-1 -1 -1\n100\n100\n100",
                  .rock = "-1 -1 -1 -1\n.2\n100\n100\n100",
                  .initialState = "2 0\n2000 2040 2100\n.8 .2 0"};
  EXPECT_THAT(textOf(simulate(deck.withWells(
                                  "0 0 1\nLEVEL\n1 1 5 0 0 0 1\n2 2 2 100 90 0 2 2 2\n.25 0 900 0"))
                         .out),
              ::testing::ContainsRegex(
                  "PID-Z\n   2  2  2  LEVEL  100.00        5.00        0.00        0.00"
                  "        0.00      900.00   16.01..  16.016   0.000   0.000\n"));
  // Down the corner column. The last node's midpoint lies 25 ft above the centre of layer 3.
  const std::pair<const char*, std::vector<float>> cases[] = {
      {"-11 0 0 0 0 2\n1 1 1 250 0 0 1 1 1\n.25 0 1900 0", {1900, 1940, 1985}},
      {"-1 0 0 0 0 2\n1 1 1 250 0 0 1 1 2\n.25 0 1900 0", {1940, 1985}},
      {"-11 0 0 0 0 2\n1 1 1 250 0 0 1 1 1\n.25 0 1900 1", {1900, 1900, 1900}},
      {"1 5 0 0 0 2\n1 1 1 250 0 0 1 1 1\n.25 0 1900 0", {1900, 1900, 1900}},
  };
  for (const auto& [records, expected] : cases) {
    const Simulated run = simulate(deck.withWells(concat("0 0 1\nDOWN\n1 ", records)));
    std::vector<float> pressures;
    for (const Completion& node : run->wells.slots[0].completions()) pressures.push_back(node.BHFP);
    EXPECT_THAT(pressures, AreNear(expected, 1E-3F)) << records;
    EXPECT_GT(run->results.rates.QOPRD, 0);
  }
}

}  // namespace
}  // namespace kelpo::test
