#pragma once

#include <string>

#include "sim/model/reservoir.h"
#include "sim/wells/slant_trajectory.h"

namespace kelpo {

struct Wellbore {
  float RW = 0;  ///< radius, ft
  float SKIN = 0;
  std::string place{};  ///< where the deck gives the two, for a refusal
};

struct NodeProductivity {
  PerAxis<float> ofProjection{};  ///< PIDX, PIDY, PIDZ
  float PID = 0;                  ///< the root of the sum of their squares
};

/// Treats each projection of the segment as a short well along its axis. At least two dimensions
/// of the grid must exceed 1.
NodeProductivity slantProductivity(const Segment& segment, const Wellbore& wellbore,
                                   const Reservoir& reservoir);

}  // namespace kelpo
