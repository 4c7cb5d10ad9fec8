/*
 * Moves the block arrays from one time level to the next and finds the largest changes between the
 * two. Measure a step before accepting it: acceptance copies the new level over the old, after
 * which the differences are zero.
 */
#include "sim/model/state.h"

#include <algorithm>
#include <cmath>

namespace kelpo {
namespace {

void measureChange(const BlockArray& now, const BlockArray& before, LargestChange& largest) {
  // Without this reset, a larger change from an earlier step would hide those of this one.
  largest.value = 0;
  for (const Block b : now.shape()) {
    const float change = now(b) - before(b);
    // The strict comparison keeps the first of equal sizes: changes of -30 and then 30 leave -30.
    if (std::abs(change) > std::abs(largest.value)) largest = {change, b};
  }
}

}  // namespace

void State::acceptNewLevel() {
  PN = P;
  SOILN = SOIL;
  SWATN = SWAT;
  SGASN = SGAS;
}

void BlockRates::clear() {
  for (BlockArray* rates : {&QOBLK, &QWBLK, &QGBLK}) rates->fill(0);
}

void LargestChanges::measure(const State& state) {
  measureChange(state.P, state.PN, DPM);
  measureChange(state.SOIL, state.SOILN, DSOM);
  measureChange(state.SWAT, state.SWATN, DSWM);
  measureChange(state.SGAS, state.SGASN, DSGM);
}

float LargestChanges::DPCHG() const { return std::abs(DPM.value); }

float LargestChanges::DSCHG() const {
  return std::max({std::abs(DSOM.value), std::abs(DSGM.value), std::abs(DSWM.value)});
}

}  // namespace kelpo
