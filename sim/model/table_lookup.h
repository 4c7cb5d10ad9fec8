// Linear look-ups in short tables. A table is searched once for an argument; the position found
// then serves all of its columns.
#pragma once

#include <algorithm>
#include <array>

namespace kelpo {

inline constexpr int kMaxTableRows = 25;
using Column = std::array<float, kMaxTableRows>;

struct TablePosition {
  int lower = 0, upper = 0;  ///< the rows to interpolate between, from 0; equal where one is held
  double fraction = 0;       ///< of the way from the lower row to the upper
};

/// Finds XV in the first NTAB abscissae, searching from the low end. The last row holds from its
/// abscissa on. Below the table the first interval is extended, if it has a slope.
inline TablePosition locate(const Column& XTAB, int NTAB, float XV) {
  const int last = NTAB - 1;
  if (last == 0 || XV >= XTAB[last]) return {last, last};
  int upper = 1;
  while (XV >= XTAB[upper]) ++upper;
  const float width = XTAB[upper] - XTAB[upper - 1];
  if (width == 0) return {};
  const double offset = double{XV} - double{XTAB[upper - 1]};
  return {upper - 1, upper, offset / double{width}};
}

inline float INTERP(const TablePosition& at, const Column& YTAB) {
  const float rise = YTAB[at.upper] - YTAB[at.lower];
  return static_cast<float>(double{YTAB[at.lower]} + at.fraction * double{rise});
}

inline float INTERP(const Column& XTAB, const Column& YTAB, int NTAB, float XV) {
  return INTERP(locate(XTAB, NTAB, XV), YTAB);
}

/// The position of a pressure in a table that holds only up to the bubble point.
struct OilPosition {
  TablePosition saturated;  ///< of the pressure or the bubble point, whichever is lower
  double excess = 0;        ///< of the pressure over the bubble point, psi
};

inline OilPosition locate(float PB, const Column& XTAB, int NTAB, float PV) {
  const float saturated = std::min(PV, PB);
  return {locate(XTAB, NTAB, saturated), double{PV} - double{saturated}};
}

/// The table up to the bubble point, and from there a straight line of the given slope.
inline float INTPVT(const OilPosition& at, float SLOPE, const Column& YTAB) {
  return static_cast<float>(at.excess * double{SLOPE} + double{INTERP(at.saturated, YTAB)});
}

}  // namespace kelpo
