#include "sim/wells/slant_trajectory.h"

#include <algorithm>
#include <cmath>

#include "support/arithmetic.h"
#include "support/failure.h"
#include "support/text.h"

namespace kelpo {
namespace {

constexpr float kLongestSegment = 99999.0F;  // ft
constexpr float kFaceReached = 0.1F;         // ft short of a face
constexpr float kLengthUsedUp = 0.001F;      // ft left

/// No line crosses more than 220 blocks, so only absurd sizes can need more segments than this.
constexpr int kMostSegments = 1000;

float toRadians(float degrees) { return degrees * 3.1416F / 180; }
float toDegrees(float radians) { return radians * 180 * 0.31830916F; }

int signOf(int value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

float inclination(const PerAxis<int>& sign, float SUMDZ, float WLEN) {
  if (sign[Z] == 0) return 90;
  if (sign[X] == 0 && sign[Y] == 0) return sign[Z] > 0 ? 0 : 180;
  return toDegrees(std::acos(static_cast<float>(sign[Z]) * SUMDZ / WLEN));
}

float azimuth(const PerAxis<int>& sign, float SUMDX, float SUMDY) {
  if (sign[X] == 0) return sign[Y] > 0 ? 270 : 90;
  if (sign[Y] == 0) return sign[X] > 0 ? 0 : 180;
  float ANGH = toDegrees(std::atan(static_cast<float>(-sign[X] * sign[Y]) * SUMDY / SUMDX));
  if (ANGH < 0) ANGH += 180;
  return sign[Y] > 0 ? ANGH + 180 : ANGH;
}

/// The same direction as an angle from 0 up to 360.
float reducedAzimuth(float ANGH) {
  float reduced = std::fmod(ANGH, 360.0F);
  if (reduced < 0) reduced += 360;
  return reduced < 360 ? reduced : 0;
}

struct Direction {
  PerAxis<int> step{};     ///< IDIR, JDIR, KDIR: -1, 0 or +1
  PerAxis<float> share{};  ///< the size of the projection of one foot of trajectory
};

/// The steps come from the angles in degrees, because no cosine of a right angle is exactly zero.
Direction directionOf(const Trajectory& trajectory) {
  const float ANGV = trajectory.ANGV;
  const float ANGH = reducedAzimuth(trajectory.ANGH);
  Direction direction;
  if (ANGV != 90) direction.step[Z] = ANGV < 90 ? 1 : -1;
  if (ANGV != 0 && ANGV != 180) {
    if (ANGH != 90 && ANGH != 270) direction.step[X] = ANGH < 90 || ANGH > 270 ? 1 : -1;
    if (ANGH != 0 && ANGH != 180) direction.step[Y] = ANGH > 180 ? 1 : -1;
  }
  const float THETV = toRadians(ANGV);
  const float THETH = toRadians(ANGH);
  direction.share = {std::abs(std::sin(THETV) * std::cos(THETH)),
                     std::abs(std::sin(THETV) * std::sin(THETH)), std::abs(std::cos(THETV))};
  return direction;
}

/// How far a walk has come.
struct Position {
  Block block;
  float WREM = 0;          ///< length yet to be laid, ft
  PerAxis<float> ahead{};  ///< DXREM, DYREM, DZREM: distance to the next face, ft
};

/// From `at` to the nearest face, or to the end of the trajectory.
Segment nextSegment(const Position& at, const Direction& direction, const Geometry& geometry) {
  float DMIN = kLongestSegment;
  for (const Axis axis : kAxes) {
    if (direction.step[axis] == 0) continue;
    const float distance = std::abs(ratioOrZero(at.ahead[axis], direction.share[axis]));
    if (distance != 0) DMIN = std::min(DMIN, distance);
  }
  Segment segment{at.block};
  for (const Axis axis : kAxes) segment.extent[axis] = direction.share[axis] * DMIN;
  segment.SEGLEN = norm(segment.extent);
  if (at.WREM <= segment.SEGLEN) {
    for (float& extent : segment.extent) extent = extent * at.WREM / segment.SEGLEN;
    segment.SEGLEN = at.WREM;
  }
  for (const Axis axis : kAxes) {
    const float size = geometry.size(axis)(at.block);
    segment.offset[axis] = static_cast<float>(direction.step[axis]) *
                           (0.5F * size + (0.5F * segment.extent[axis] - at.ahead[axis]));
  }
  return segment;
}

/// Whether crossing the faces at hand, those beyond `end` apart, leads into `end`.
bool entersEndBlock(const Position& at, const Direction& direction, Block end) {
  return std::all_of(kAxes.begin(), kAxes.end(), [&](Axis axis) {
    return at.block[axis] == end[axis] ||
           (at.ahead[axis] <= kFaceReached && at.block[axis] + direction.step[axis] == end[axis]);
  });
}

/// Moves past `segment`, through every face that it reaches. False when that leaves the grid.
bool advance(Position& at, const Segment& segment, const Direction& direction,
             const std::optional<Block>& end, const Geometry& geometry) {
  at.WREM -= segment.SEGLEN;
  for (const Axis axis : kAxes) at.ahead[axis] -= segment.extent[axis];
  // A shallow trajectory can be within reach of the far side of its end block as it enters it.
  const bool entersEnd = end && entersEndBlock(at, direction, *end);
  for (const Axis axis : kAxes) {
    const bool staysInEnd = entersEnd && at.block[axis] == (*end)[axis];
    if (at.ahead[axis] > (staysInEnd ? kLengthUsedUp : kFaceReached)) continue;
    at.block = at.block.moved(axis, direction.step[axis]);
    if (!geometry.grid.contains(at.block)) return false;
    at.ahead[axis] = geometry.size(axis)(at.block);
  }
  return true;
}

bool hasReached(Block block, Block limit, const Direction& direction) {
  return std::all_of(kAxes.begin(), kAxes.end(), [&](Axis axis) {
    const int step = direction.step[axis];
    return step == 0 || (step > 0 ? block[axis] >= limit[axis] : block[axis] <= limit[axis]);
  });
}

}  // namespace

float norm(const PerAxis<float>& v) {
  return std::sqrt(squared(v[X]) + squared(v[Y]) + squared(v[Z]));
}

Trajectory trajectoryBetween(Block start, Block end, const Geometry& geometry) {
  PerAxis<int> sign{};
  PerAxis<float> span{};  // SUMDX, SUMDY, SUMDZ, along the lines through the start block
  for (const Axis axis : kAxes) {
    sign[axis] = signOf(end[axis] - start[axis]);
    if (sign[axis] == 0 && start != end) continue;
    for (int n = 0; n <= std::abs(end[axis] - start[axis]); ++n) {
      span[axis] += geometry.size(axis)(start.moved(axis, n * sign[axis]));
    }
  }
  const float WLEN = norm(span);
  return {start, WLEN, inclination(sign, span[Z], WLEN), azimuth(sign, span[X], span[Y]),
          start == end ? std::nullopt : std::optional(end)};
}

void walkTrajectory(const Trajectory& trajectory, Block limit, const Geometry& geometry,
                    const std::function<void(const Segment&)>& layNode) {
  const Direction direction = directionOf(trajectory);
  Position at{trajectory.start, trajectory.WLEN};
  for (const Axis axis : kAxes) at.ahead[axis] = geometry.size(axis)(at.block);
  for (int count = 0; count < kMostSegments; ++count) {
    const Segment segment = nextSegment(at, direction, geometry);
    checkArithmetic();
    if (hasReached(segment.block, limit, direction)) layNode(segment);
    if (segment.block == trajectory.end) return;
    if (!advance(at, segment, direction, trajectory.end, geometry)) return;
    if (at.WREM <= kLengthUsedUp) return;
  }
  throw FatalError(concat("the trajectory makes no headway in block ", at.block,
                          ": check its length and the sizes of the block"));
}

}  // namespace kelpo
