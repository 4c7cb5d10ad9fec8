/*
 * Shows the grid capacities on the screen and stops a run whose grid does not fit them. The checks
 * build on each other: dimensions of at least 1 come first, then the block total and the three
 * axes, and the faces last, when the dimensions are known to be small enough to multiply.
 */
#include "sim/driver/grid_limits.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/screen.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// NX NY NZ, or INT_MAX when it is more.
std::int64_t cappedBlockCount(GridDims grid) {
  // Capping after each factor keeps the next product within 64 bits. For 100000 blocks along each
  // axis, 10^10 is cut to 2147483647 before the last multiplication.
  std::int64_t count = 1;
  for (const Axis axis : kAxes) count = std::min<std::int64_t>(count * grid[axis], INT_MAX);
  return count;
}

}  // namespace

void showGridLimits(Console& console) {
  CLRSCR(console);
  console.write("(/,/,/)");
  console.write(
      "(T9,'╔',56('═'),'╗',/,"
      "T9,'║',T66,'║',/,"
      "T9,'║  THE MAXIMUM NUMBER OF GRID BLOCKS PERMITTED IS ',I4,T66,'║',/,"
      "T9,'║  THE LIMITS IN THE X, Y, & Z AXES ARE : ',3I4,',',T66,'║',/,"
      "T9,'║  RESPECTIVELY.',T66,'║',/,"
      "T9,'║',T66,'║',/,"
      "T9,'╚',56('═'),'╝')",
      kMaxBlocks, kMaxColumns, kMaxRows, kMaxLayers);
}

void checkGridLimits(Console& console, const RecordReader& deck, GridDims grid) {
  if (grid.NX < 1 || grid.NY < 1 || grid.NZ < 1) {
    deck.refuse("the dimensions NX, NY and NZ must each be at least 1, found ", grid);
  }

  // `stars` becomes a repeat count inside the layout, so 5 yields 5('*') and prints five stars.
  const auto stopAbove = [&](int limit, std::int64_t count, const char* what, int stars) {
    if (count <= limit) return;
    console.write(
        concat("(/,/,1X,'FATAL ERROR;TOTAL NUMBER OF ", what,
               " SPECIFIED =',I4,'; EXCEEDS',I4,/,3X,'****** RUN TERMINATED ',", stars, "('*'),/)"),
        count, limit);
    throw ProgramStop{kExitFatal};
  };
  stopAbove(kMaxBlocks, cappedBlockCount(grid), "GRID BLOCKS", 6);
  stopAbove(kMaxColumns, grid.NX, "X-DIRECTION GRID BLOCKS", 5);
  stopAbove(kMaxRows, grid.NY, "Y-DIRECTION GRID BLOCKS", 6);
  stopAbove(kMaxLayers, grid.NZ, "Z-DIRECTION GRID BLOCKS", 6);

  constexpr PerAxis<const char*> kFaceCounts{"x-faces, (NX+1)*NY*NZ", "y-faces, NX*(NY+1)*NZ",
                                             "z-faces, NX*NY*(NZ+1)"};
  // A grid within the block limits can still have too many faces: 10 by 1 by 1 has 10 blocks but
  // 10*(1+1)*1 = 20 y-faces.
  for (const Axis axis : kAxes) {
    const int faces = grid.faces(axis).blockCount();
    if (faces > kMaxFaces[axis]) {
      deck.refuse("a grid of ", grid, " blocks has ", faces, " ", kFaceCounts[axis],
                  "; the capacity is ", kMaxFaces[axis]);
    }
  }
}

}  // namespace kelpo
