#include "sim/wells/boundary_images.h"

#include <cmath>
#include <utility>
#include <vector>

#include "support/arithmetic.h"

namespace kelpo {
namespace {

struct Point {
  double u, v;
};
using Images = std::vector<Point>;

double squaredDistance(Point a, Point b) { return squared(a.u - b.u) + squared(a.v - b.v); }

double acrossLowSide(const SectionAxis& axis) { return -axis.size - axis.offset; }
double acrossHighSide(const SectionAxis& axis) { return axis.size - axis.offset; }

/// The low side of u is closed.
Images RONE(const SectionAxis& u, const SectionAxis& v) { return {{acrossLowSide(u), v.offset}}; }

/// The low sides of u and v are closed: a corner.
Images RTWO1(const SectionAxis& u, const SectionAxis& v) {
  return {{acrossLowSide(u), v.offset},
          {u.offset, acrossLowSide(v)},
          {acrossLowSide(u), acrossLowSide(v)}};
}

/// Both sides of u are closed.
Images RTWO2(const SectionAxis& u, const SectionAxis& v) {
  return {{acrossLowSide(u), v.offset}, {acrossHighSide(u), v.offset}};
}

/// Both sides of u and the low side of v are closed.
Images RTHREE(const SectionAxis& u, const SectionAxis& v) {
  Images images = RTWO1(u, v);
  images.push_back({acrossHighSide(u), v.offset});
  images.push_back({acrossHighSide(u), acrossLowSide(v)});
  return images;
}

int closedSides(const SectionAxis& axis) { return (axis.low ? 0 : 1) + (axis.high ? 0 : 1); }

/// Turns the cross-section into the frame of the kernels, which changes no distance: u has at least
/// as many closed sides as v, and an axis with one closed side has it on the low side.
void turnToKernelFrame(SectionAxis& u, SectionAxis& v) {
  if (closedSides(u) < closedSides(v)) std::swap(u, v);
  for (SectionAxis* axis : {&u, &v}) {
    if (!axis->low || axis->high) continue;
    std::swap(axis->low, axis->high);
    axis->offset = -axis->offset;
  }
}

Images imagesOf(const SectionAxis& u, const SectionAxis& v) {
  if (closedSides(u) == 0) return {};
  if (closedSides(u) == 1) return closedSides(v) == 0 ? RONE(u, v) : RTWO1(u, v);
  return closedSides(v) == 0 ? RTWO2(u, v) : RTHREE(u, v);
}

struct Neighbour {
  Point centre;
  double TFACE;
};

std::vector<Neighbour> neighboursOf(const SectionAxis& u, const SectionAxis& v) {
  std::vector<Neighbour> neighbours;
  if (v.low) neighbours.push_back({{0, -*v.low}, u.size / *v.low});
  if (u.high) neighbours.push_back({{*u.high, 0}, v.size / *u.high});
  if (v.high) neighbours.push_back({{0, *v.high}, u.size / *v.high});
  if (u.low) neighbours.push_back({{-*u.low, 0}, v.size / *u.low});
  return neighbours;
}

}  // namespace

std::optional<WellSums> sumCrossSection(SectionAxis u, SectionAxis v) {
  turnToKernelFrame(u, v);
  const Point well{u.offset, v.offset};
  const Images images = imagesOf(u, v);
  WellSums sums;
  for (const Point image : images) sums.FIMG *= std::sqrt(squaredDistance(well, image));
  if (sums.FIMG == 0) return std::nullopt;
  for (const auto& [centre, TFACE] : neighboursOf(u, v)) {
    double product = squaredDistance(centre, well);
    for (const Point image : images) product *= squaredDistance(centre, image);
    if (product == 0) return std::nullopt;
    sums.faceFactors += TFACE;
    sums.SUMLN += TFACE * std::log(product);
  }
  return sums;
}

}  // namespace kelpo
