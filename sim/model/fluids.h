// Rock-fluid and fluid properties. Solubilities are held in SCF per stock-tank cubic foot.
#pragma once

#include "sim/model/table_lookup.h"

namespace kelpo {

struct FluidScalars {
  float PBO = 0;  ///< initial bubble point of every block, psi
  /// Slopes of MUO, BO and RSO above the bubble point, per psi.
  float MUSLOPE = 0, BSLOP = 0, RSLOPE = 0;
  float PMAX = 0;  ///< a property table ends with its first row at or above this pressure, psi
  int IREPRS = 0;  ///< 1: bubble points stay fixed; otherwise they follow the free gas
  float RHOSCO = 0, RHOSCG = 0, RHOSCW = 0;       ///< surface densities of oil, gas, water, lb/ft3
  int NSAT = 0, NPVTO = 0, NPVTW = 0, NPVTG = 0;  ///< rows of the four tables
};

/// A slope column holds the slope of each interval at the interval's upper row, per psi. For oil
/// and water, the first row repeats the second.
struct FluidTables {
  Column SAT{};                ///< saturation of the phase in question
  Column KRO{}, KRW{}, KRG{};  ///< relative permeabilities of oil, water and gas
  Column PCOW{}, PCGO{};       ///< capillary pressures by water and by gas saturation, psi

  Column POT{};            ///< oil: pressure, psi
  Column MUO{};            ///< viscosity, cp
  Column BO{}, DBODP{};    ///< formation volume factor, RB/STB, and its slope
  Column RSO{}, DRSODP{};  ///< dissolved gas and its slope

  Column PWT{}, MUW{}, BW{}, DBWDP{}, RSW{}, DRSWDP{};  ///< the same for water

  Column PGT{};          ///< gas: pressure, psi
  Column MUG{};          ///< viscosity, cp
  Column BG{}, DBGDP{};  ///< formation volume factor, reservoir ft3/SCF, and its slope
  Column CR{};           ///< rock compressibility, 1/psi
};

struct Fluids : FluidScalars, FluidTables {
  TablePosition atSaturation(float saturation) const { return locate(SAT, NSAT, saturation); }

  /// Densities in the reservoir, dissolved gas included, lb/ft3.
  float oilDensity(float Rso, float Bo) const { return (Rso * RHOSCG + RHOSCO) / Bo; }
  float waterDensity(float Rsw, float Bw) const { return (Rsw * RHOSCG + RHOSCW) / Bw; }
  float gasDensity(float Bg) const { return RHOSCG / Bg; }
};

/// The properties at the pressure P of a block whose bubble point is PB.
class FluidAt {
 public:
  FluidAt(const Fluids& fluids, float P, float PB)
      : f_(fluids),
        oil_(locate(PB, fluids.POT, fluids.NPVTO, P)),
        water_(locate(fluids.PWT, fluids.NPVTW, P)),
        gas_(locate(fluids.PGT, fluids.NPVTG, P)) {}

  float MUO() const { return INTPVT(oil_, f_.MUSLOPE, f_.MUO); }
  float BO() const { return INTPVT(oil_, f_.BSLOP, f_.BO); }
  float RSO() const { return INTPVT(oil_, f_.RSLOPE, f_.RSO); }
  float DBODP() const { return oil_.excess > 0 ? f_.BSLOP : INTERP(oil_.saturated, f_.DBODP); }
  float DRSODP() const { return oil_.excess > 0 ? f_.RSLOPE : INTERP(oil_.saturated, f_.DRSODP); }

  float MUW() const { return INTERP(water_, f_.MUW); }
  float BW() const { return INTERP(water_, f_.BW); }
  float RSW() const { return INTERP(water_, f_.RSW); }
  float DBWDP() const { return INTERP(water_, f_.DBWDP); }
  float DRSWDP() const { return INTERP(water_, f_.DRSWDP); }

  float MUG() const { return INTERP(gas_, f_.MUG); }
  float BG() const { return INTERP(gas_, f_.BG); }
  float CR() const { return INTERP(gas_, f_.CR); }

  /// The slope of the interval that holds the pressure. BG is so curved that the slopes of
  /// neighbouring intervals differ many times over, and only this one conserves the gas.
  float DBGDP() const { return f_.DBGDP[gas_.upper]; }

 private:
  const Fluids& f_;
  OilPosition oil_;
  TablePosition water_;
  TablePosition gas_;
};

}  // namespace kelpo
