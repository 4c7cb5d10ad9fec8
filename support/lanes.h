#pragma once

namespace kelpo {

inline constexpr int kLaneCount = 4;

/// Four single-precision values that every operator treats side by side, each rounded as it would
/// be alone. A comparison gives a mask for `?:`, which evaluates both of its branches. GCC and
/// Clang map this onto whatever vector unit the target has as standard.
using Lanes = float __attribute__((vector_size(kLaneCount * sizeof(float))));

/// dividend / divisor, and zero without an arithmetic fault where the divisor is zero.
inline Lanes ratioOrZero(Lanes dividend, Lanes divisor) {
  return (divisor == 0 ? 0 : dividend) / (divisor == 0 ? 1 : divisor);
}

}  // namespace kelpo
