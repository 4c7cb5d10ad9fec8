// Straight trajectories and their way through the grid.
#pragma once

#include <functional>
#include <optional>

#include "sim/model/reservoir.h"

namespace kelpo {

/// The length of a vector.
float norm(const PerAxis<float>& v);

/// Along each axis on which it moves, a trajectory starts on the face of its start block that lies
/// behind it; along the others it runs through the block's centre.
struct Trajectory {
  Block start;
  float WLEN = 0;  ///< length, ft
  float ANGV = 0;  ///< inclination, degrees: 0 straight down, 90 level, 180 straight up
  float ANGH = 0;  ///< azimuth, degrees: 0 toward +x, 90 toward -y, 180 toward -x, 270 toward +y
  std::optional<Block> end{};  ///< a block after which it goes no further
};

/// The trajectory from `start` to the far side of `end`. When they are one block, it runs toward
/// -y for the length of the block's diagonal.
Trajectory trajectoryBetween(Block start, Block end, const Geometry& geometry);

/// The piece of a trajectory within one block, in ft.
struct Segment {
  Block block;
  float SEGLEN = 0;
  PerAxis<float> extent{};  ///< SEGX, SEGY, SEGZ: its projections, not negative
  PerAxis<float> offset{};  ///< WXOFF, WYOFF, WZOFF: its midpoint less the block's centre
};

/// Follows the trajectory until it ends or leaves the grid. Hands `layNode` each segment that is at
/// or beyond the block `limit` along every axis on which the trajectory moves.
void walkTrajectory(const Trajectory& trajectory, Block limit, const Geometry& geometry,
                    const std::function<void(const Segment&)>& layNode);

}  // namespace kelpo
