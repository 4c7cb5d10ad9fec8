#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kelpo {

inline constexpr int kTitleWidth = 80;

/// The highest pressure of the fluid tables, psi.
inline constexpr float kHighestPressure = 6000;

/// `value` in single precision. One that is too large stays finite, and so is refused like any
/// other that does not fit the deck.
inline float single(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

/// The answers from which a deck is made. One that was not asked for is 0.
struct DeckInputs {
  std::string TITLE{};
  int NX = 11, NY = 11, NZ = 1;

  float AREA = 0;                         ///< drainage area, acres
  float PAY = 0;                          ///< thickness, ft
  float DEPTH = 0;                        ///< of the top of the sand, ft
  float TEMP = 0;                         ///< degrees Fahrenheit
  float PRES = 0;                         ///< psi
  float POR = 0;                          ///< porosity, percent
  float PERMX = 0, PERMY = 0, PERMZ = 0;  ///< md
  float API = 0;                          ///< oil gravity, degrees API
  float RHOG = 0;                         ///< gas gravity, air = 1
  float SOPCT = 0, SWPCT = 0, SGPCT = 0;  ///< oil, water and gas saturation, percent
  float PBO = 0;                          ///< bubble point, psi
  float PMAX = kHighestPressure;          ///< the pressure at which the simulator ends the tables
  float TMAX = 0;                         ///< length of the run, days

  int IPRIM = 0;       ///< 1: primary production; otherwise a waterflood
  int IWELL = 1;       ///< 1: vertical wells; 2: a horizontal producer, whatever IPRIM is
  float WELENGTH = 0;  ///< of the horizontal well, ft
  float PWF = 0;       ///< flowing pressure of the primary producer, psi
  int IQTYPE = 0;      ///< QMAX limits its oil (1), its total (2) or its gas (3); otherwise nothing
  float QMAX = 0;      ///< STB/D, or MCF/D of gas
  int IPAT = 0;        ///< 1: a full five-spot; 2: a quarter of one
  float INJRATE = 0;   ///< water injected into a full five-spot, barrels a day

  bool isHorizontal() const { return IWELL == 2; }
  bool isWaterflood() const { return IPRIM != 1 && !isHorizontal(); }
  bool hasRateLimit() const { return IQTYPE >= 1 && IQTYPE <= 3; }

  /// The temperature that the depth implies, degrees Fahrenheit.
  float temperatureAtDepth() const { return single(double{DEPTH} * 1.6 / 100 + 68); }

  /// The side of the square drainage area, ft. AREA must not be negative.
  float SIDE() const {
    constexpr double kSquareFeetPerAcre = 43560;
    return single(std::sqrt(double{AREA} * kSquareFeetPerAcre));
  }

  /// Block sizes of the uniform grid, ft.
  float DX() const { return SIDE() / static_cast<float>(NX); }
  float DY() const { return SIDE() / static_cast<float>(NY); }
  float DZ() const { return PAY / static_cast<float>(NZ); }
};

}  // namespace kelpo
