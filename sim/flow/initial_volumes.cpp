/*
 * Makes one pass over the grid that fills the block properties, sums the fluids in place and
 * prints them by layer and in total. Each block gets one BlockContents, which feeds both the
 * running sums and the layer report. The returned totals come from the sums, not from the printed
 * figures.
 */
#include "sim/flow/initial_volumes.h"

#include "sim/flow/block_contents.h"
#include "support/failure.h"
#include "support/text.h"

namespace kelpo {
namespace {

struct ReportedVolumes {
  float OIPL = 0, WIPL = 0;    ///< oil and water, million STB
  float SGIPL = 0, FGIPL = 0;  ///< dissolved and free gas, billion SCF

  void add(const ReportedVolumes& more) {
    OIPL += more.OIPL;
    WIPL += more.WIPL;
    SGIPL += more.SGIPL;
    FGIPL += more.FGIPL;
  }

  void write(LineWriter& out) const {
    out.write(
        "(10X,'OIL IN PLACE (MILLION STB)',T60,F10.4,/,"
        "10X,'WATER IN PLACE (MILLION STB)',T60,F10.4,/,"
        "10X,'SOLUTION GAS IN PLACE (BILLION SCF)',T60,F10.4,/,"
        "10X,'FREE GAS IN PLACE (BILLION SCF)',T60,F10.4,/)",
        OIPL, WIPL, SGIPL, FGIPL);
  }
};

ReportedVolumes volumesOf(Block b, const BlockContents& c, const State& state) {
  const float So = state.SOILN(b);
  const float Sw = state.SWATN(b);
  return {CF * 1.0E-6F * So * c.VP / c.BO, CF * 1.0E-6F * Sw * c.VP / c.BW,
          (c.RSW * Sw * c.VP / c.BW + c.RSO * So * c.VP / c.BO) * 1.0E-9F,
          state.SGASN(b) * 1.0E-9F * c.VP / c.BG};
}

float poreVolume(Block b, const Reservoir& reservoir) {
  const float PHI = reservoir.rock.PHI(b);
  const Geometry& g = reservoir.geometry;
  const float VP = PHI * g.DX(b) * g.DY(b) * g.DZ(b);
  if (VP <= 0) {
    throw FatalError(
        concat("the pore volume must be positive, but the porosity is ", PHI,
               " and the block measures ", g.DX(b), " x ", g.DY(b), " x ", g.DZ(b), " ft"),
        concat("block ", b));
  }
  return VP;
}

}  // namespace

InPlace initialFluidVolumes(const Reservoir& reservoir, const State& state,
                            const RunControl& control, BlockProperties& properties,
                            LineWriter& out) {
  const GridDims grid = reservoir.grid;
  VolumeSums sums;
  ReportedVolumes layer;
  ReportedVolumes total;
  for (const Block b : grid) {
    const BlockContents contents(FluidAt(reservoir.fluids, state.P(b), state.PBOT(b)),
                                 poreVolume(b, reservoir));
    contents.book(grid.indexOf(b), state, properties, sums);
    layer.add(volumesOf(b, contents, state));
    // Must follow book(), which stores the properties printed here.
    if (control.KCO1 != 0) writeBlockProperties(out, b, state, properties);
    // Relies on block (NX, NY) coming last in its layer; with NX = 3 and NY = 2, block (3, 2, K)
    // closes layer K.
    if (b.I < grid.NX || b.J < grid.NY) continue;

    out.write("(/,1X,'LAYER',I3,' INITIAL FLUID VOLUMES:')", b.K);
    layer.write(out);
    total.add(layer);
    layer = {};
  }
  out.write("(/,1X,'TOTAL INITIAL FLUID VOLUMES IN RESERVOIR:')");
  total.write(out);
  // No step came before, so the previous volumes are those of an empty InPlace.
  return inPlaceTotals(sums, {});
}

}  // namespace kelpo
