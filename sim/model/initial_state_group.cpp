// The initial-state group:
//
//   header card / KPI KSI
//   pressures:    PWOC PGOC WOC GOC (KPI = 0), by block (1) or by layer
//   saturations:  SOI SWI SGI (KSI = 0), or oil then water by block (1) or by layer
//   TIME DELT / CUMO CUMW CUMG CUMWI CUMGI                only when KPI = KSI = 1

#include <algorithm>

#include "sim/model/array_input.h"
#include "sim/model/deck_groups.h"
#include "sim/model/units.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// Each zone has one density, that at its contact. The oil zone hangs from the water-oil contact.
void readEquilibriumPressures(RecordReader& deck, const Reservoir& reservoir, BlockArray& P) {
  float PWOC = 0;
  float PGOC = 0;
  float WOC = 0;
  float GOC = 0;
  deck.read("the contacts record (PWOC PGOC WOC GOC)", PWOC, PGOC, WOC, GOC);
  const Fluids& fluids = reservoir.fluids;
  const FluidAt gas(fluids, PGOC, fluids.PBO);
  const FluidAt liquid(fluids, PWOC, fluids.PBO);
  for (const Block b : reservoir.grid) {
    const float depth = reservoir.geometry.ELEV(b);
    if (depth < GOC) {
      P(b) = PGOC + (depth - GOC) * fluids.gasDensity(gas.BG()) / kSquareInchesPerSquareFoot;
    } else {
      const float density = depth <= WOC ? fluids.oilDensity(liquid.RSO(), liquid.BO())
                                         : fluids.waterDensity(liquid.RSW(), liquid.BW());
      P(b) = PWOC + (depth - WOC) * density / kSquareInchesPerSquareFoot;
    }
  }
}

void readByBlockOrLayer(RecordReader& deck, int code, std::string_view name, BlockArray& array) {
  if (code == 1) {
    readRows(deck, name, array);
  } else {
    readListAlong(deck, name, Z, array);
  }
}

/// Reads oil and water; gas is what they leave.
void readSaturations(RecordReader& deck, int KSI, State& state) {
  if (KSI == 0) {
    float SOI = 0;
    float SWI = 0;
    float SGI = 0;
    deck.read("the constant-saturation record (SOI SWI SGI)", SOI, SWI, SGI);
    state.SOIL.fill(SOI);
    state.SWAT.fill(SWI);
  } else {
    readByBlockOrLayer(deck, KSI, "oil saturation", state.SOIL);
    readByBlockOrLayer(deck, KSI, "water saturation", state.SWAT);
  }
  state.SOILN = state.SOIL;
  state.SWATN = state.SWAT;
  for (const Block b : state.grid) {
    // A negative remainder is raised to zero at both levels when saturations come by block, at the
    // new level alone when they are constants, and not at all when they come by layer.
    const float remainder = 1 - state.SOIL(b) - state.SWAT(b);
    const float raised = std::max(remainder, 0.0F);
    state.SGAS(b) = KSI == 0 || KSI == 1 ? raised : remainder;
    state.SGASN(b) = KSI == 1 ? raised : remainder;
  }
}

}  // namespace

InitCodes UINIT1(RecordReader& deck, const Reservoir& reservoir, State& state, TimeState& time,
                 Cumulatives& cumulatives) {
  return routine("UINIT1", [&] {
    InitCodes codes;
    state.PBOT.fill(reservoir.fluids.PBO);
    readHeaderCard(deck, "the initial state");
    deck.read("the initialisation-codes record (KPI KSI)", codes.KPI, codes.KSI);
    if (codes.KPI == 0) {
      readEquilibriumPressures(deck, reservoir, state.P);
    } else {
      readByBlockOrLayer(deck, codes.KPI, "pressure", state.P);
    }
    state.PN = state.P;
    readSaturations(deck, codes.KSI, state);
    if (codes.KPI == 1 && codes.KSI == 1) {
      auto& [CUMO, CUMW, CUMG, CUMWI, CUMGI] = cumulatives;
      deck.read("the time record (TIME DELT)", time.TIME, time.DELT);
      deck.read("the cumulatives record (CUMO CUMW CUMG CUMWI CUMGI)", CUMO, CUMW, CUMG, CUMWI,
                CUMGI);
    }
    return codes;
  });
}

}  // namespace kelpo
