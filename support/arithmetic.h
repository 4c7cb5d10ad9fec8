#pragma once

#include <concepts>

namespace kelpo {

/// For a ratio that means nothing, and is reported as zero, when its divisor is zero.
template <std::floating_point Real>
Real ratioOrZero(Real dividend, Real divisor) {
  return divisor == 0 ? 0 : dividend / divisor;
}

template <std::floating_point Real>
Real squared(Real value) {
  return value * value;
}

}  // namespace kelpo
