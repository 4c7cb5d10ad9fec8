// What the deck says about the reservoir. None of it changes during the run.
#pragma once

#include "sim/model/fluids.h"
#include "sim/model/grid.h"

namespace kelpo {

struct Geometry {
  GridDims grid;
  BlockArray DX{grid}, DY{grid}, DZ{grid};  ///< block sizes, ft
  BlockArray ELEV{grid};                    ///< depth of the block's centre, ft, positive downward

  const BlockArray& size(Axis axis) const { return along(axis, DX, DY, DZ); }
};

struct Rock {
  GridDims grid;
  BlockArray PHI{grid};                     ///< porosity, fraction
  BlockArray KX{grid}, KY{grid}, KZ{grid};  ///< permeabilities, md

  const BlockArray& permeability(Axis axis) const { return along(axis, KX, KY, KZ); }
};

struct Transmissibilities {
  GridDims grid;
  /// Permeability times cross-section times spacing factor along x, y and z, md ft2.
  BlockArray A1{grid}, A2{grid}, A3{grid};
  /// Reservoir ft3 cp/(day psi). Whatever an outer face holds, nothing flows through it.
  FaceArray TX{grid.faces(X)}, TY{grid.faces(Y)}, TZ{grid.faces(Z)};

  BlockArray& product(Axis axis) { return along(axis, A1, A2, A3); }
  FaceArray& across(Axis axis) { return along(axis, TX, TY, TZ); }

  float ofFace(Block block, Side side) const {
    return along(axisOf(side), TX, TY, TZ)(directionOf(side) < 0 ? block : block.neighbour(side));
  }
};

struct Reservoir {
  GridDims grid;
  Geometry geometry{grid};
  Rock rock{grid};
  Transmissibilities transmissibilities{grid};
  Fluids fluids{};
};

}  // namespace kelpo
