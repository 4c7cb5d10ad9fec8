// The forms in which block values appear in the complete output file.
#pragma once

#include <string_view>

#include "sim/model/grid.h"
#include "support/layout.h"

namespace kelpo {

/// Three empty lines.
inline constexpr std::string_view kSpacer = "(/,/)";

void writeLayerHeading(LineWriter& out, int K);

/// Layers `firstLayer` to NZ of `array`, row by row in `rowLayout`, as far as `grid` reaches.
void writeLayers(LineWriter& out, std::string_view rowLayout, const BlockArray& array,
                 GridDims grid, int firstLayer = 1);

/// A line of a per-block print: the indices and up to eight values.
template <class... Values>
void writeBlockLine(LineWriter& out, Block b, const Values&... values) {
  out.write("(1X,3I3,8E15.6)", b.I, b.J, b.K, values...);
}

}  // namespace kelpo
