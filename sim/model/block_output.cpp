/*
 * Prints an array layer by layer, each under its K heading, and cuts the rows to `grid`, so that
 * an array with extra faces can be shown for its blocks alone.
 */
#include "sim/model/block_output.h"

namespace kelpo {

void writeLayerHeading(LineWriter& out, int K) { out.write("(/,1X,'K =',I2,/)", K); }

void writeLayers(LineWriter& out, std::string_view rowLayout, const BlockArray& array,
                 GridDims grid, int firstLayer) {
  for (int K = firstLayer; K <= grid.NZ; ++K) {
    writeLayerHeading(out, K);
    for (int J = 1; J <= grid.NY; ++J) out.write(rowLayout, array.row(J, K).first(grid.NX));
  }
}

}  // namespace kelpo
