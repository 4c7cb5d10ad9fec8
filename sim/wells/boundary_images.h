// The cross-section of a slant node across one axis, and the image wells that keep flow from
// crossing the grid boundary. Lengths are in ft, from the centre of the node's block.
#pragma once

#include <optional>

namespace kelpo {

/// One of the two axes of a cross-section.
struct SectionAxis {
  double size = 0;    ///< of the node's block
  double offset = 0;  ///< of the well
  /// The distances to the centres of the two neighbours; none where the grid ends.
  std::optional<double> low{}, high{};
};

struct WellSums {
  double faceFactors = 0;  ///< TFACE, the width of a face over its centre distance, summed
  /// TFACE times the logarithm of the squared distances from that neighbour to the well and to each
  /// image, summed.
  double SUMLN = 0;
  double FIMG = 1;  ///< the product of the distances from the well to its images
};

/// The sums of a cross-section that has at least one neighbour. The well is mirrored once in each
/// closed side, and once in each corner where two closed sides meet. SUMLN and FIMG are of no use,
/// and nothing is returned, when the well lies on a closed side or at the centre of a neighbour.
std::optional<WellSums> sumCrossSection(SectionAxis u, SectionAxis v);

}  // namespace kelpo
