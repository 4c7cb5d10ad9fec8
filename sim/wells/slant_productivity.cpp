/*
 * Computes the productivity index of one node of a slant well. Each projection of the segment is
 * handled in the cross-section normal to its axis: block sizes and neighbour distances go to
 * sumCrossSection, whose sums give the logarithm of the equivalent radius, and radius, skin and
 * permeabilities turn that into an index. The three indices are then joined into one. The work is
 * done in double precision and narrowed to float at the end, and data that allow no index end in a
 * FatalError.
 */
#include "sim/wells/slant_productivity.h"

#include <cmath>

#include "sim/model/units.h"
#include "sim/wells/boundary_images.h"
#include "support/arithmetic.h"
#include "support/failure.h"
#include "support/text.h"

namespace kelpo {
namespace {

constexpr double kTwoPi = 6.2832;

/// Single-precision data cannot tell ln(R0/RW) + SKIN from zero more finely than this.
constexpr double kZeroResistance = 1.0E-5;

double positive(const BlockArray& array, Block b, std::string_view what) {
  if (array(b) <= 0) {
    throw FatalError(concat("a node needs positive ", what, " in block ", b, ", found ", array(b)));
  }
  return double{array(b)};
}

SectionAxis sectionAxis(const Segment& segment, Axis axis, const Geometry& geometry) {
  const BlockArray& sizes = geometry.size(axis);
  const double size = positive(sizes, segment.block, "sizes");
  // Half of each block lies between the two centres: sizes of 100 and 60 ft give 80 ft. No value
  // means that the grid ends there, which sumCrossSection takes as a closed side.
  const auto centreDistance = [&](int step) -> std::optional<double> {
    const Block neighbour = segment.block.moved(axis, step);
    if (!geometry.grid.contains(neighbour)) return std::nullopt;
    return 0.5 * (size + positive(sizes, neighbour, "sizes"));
  };
  return {size, double{segment.offset[axis]}, centreDistance(-1), centreDistance(1)};
}

/// What unequal permeabilities along u and v do to the equivalent radius (Peaceman, 1983).
double anisotropyFactor(double DU, double DV, double KU, double KV) {
  // Equal permeabilities give exactly the factor 1 in principle. With KU / KV = 16 and a square
  // block, root is 4, fourthRoot is 2 and the factor is about 1.17.
  const double root = std::sqrt(KU / KV);
  const double fourthRoot = std::sqrt(root);
  return 2 * std::sqrt(squared(DV) * root + squared(DU) / root) /
         ((fourthRoot + 1 / fourthRoot) * std::hypot(DU, DV));
}

double projectionIndex(const Segment& segment, Axis axis, const Wellbore& wellbore,
                       const Reservoir& reservoir) {
  // The other two axes in cyclic order; they span the plane that the projection pierces.
  const Axis uAxis = kAxes[(axis + 1) % 3];
  const Axis vAxis = kAxes[(axis + 2) % 3];
  const SectionAxis u = sectionAxis(segment, uAxis, reservoir.geometry);
  const SectionAxis v = sectionAxis(segment, vAxis, reservoir.geometry);
  const double KU = positive(reservoir.rock.permeability(uAxis), segment.block, "permeabilities");
  const double KV = positive(reservoir.rock.permeability(vAxis), segment.block, "permeabilities");

  // The division by faceFactors below needs at least one neighbour. With two grid dimensions above
  // 1, every pair of axes includes one of them, so each cross-section has a neighbour.
  const std::optional<WellSums> sums = sumCrossSection(u, v);
  if (!sums) {
    throw FatalError(concat("the node in block ", segment.block, " has no equivalent radius: ",
                            "it lies on the grid boundary or at the centre of another block"));
  }
  // R0, the radius at which radial flow has the block's pressure, stays a logarithm: in a thin
  // layer it can be too small to hold.
  const double lnR0 = (0.5 * sums->SUMLN - kTwoPi) / sums->faceFactors - std::log(sums->FIMG) +
                      std::log(anisotropyFactor(u.size, v.size, KU, KV));
  const double resistance = lnR0 - std::log(double{wellbore.RW}) + double{wellbore.SKIN};
  if (std::abs(resistance) < kZeroResistance) {
    throw FatalError(concat("ln(R0/RW) + SKIN is zero in block ", segment.block,
                            ", which gives no productivity index: change RW or SKIN"),
                     wellbore.place);
  }
  // The geometric mean of KU and KV stands for the permeability of the plane. A projection without
  // length gives an index of zero.
  return kRadialFlowFactor * std::sqrt(KU * KV) * double{segment.extent[axis]} / resistance;
}

}  // namespace

NodeProductivity slantProductivity(const Segment& segment, const Wellbore& wellbore,
                                   const Reservoir& reservoir) {
  NodeProductivity node;
  for (const Axis axis : kAxes) {
    node.ofProjection[axis] =
        static_cast<float>(projectionIndex(segment, axis, wellbore, reservoir));
  }
  // Joined as the components of a vector: indices of 2, 3 and 6 give a PID of 7.
  node.PID = norm(node.ofProjection);
  return node;
}

}  // namespace kelpo
