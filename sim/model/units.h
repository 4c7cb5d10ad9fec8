// Conversion factors. Inside the simulator volumes are cubic feet: oil and water at stock-tank
// conditions, gas at standard conditions (SCF).
#pragma once

namespace kelpo {

inline constexpr float kCubicFeetPerBarrel = 5.615F;
inline constexpr float CF = 0.1780944F;  ///< barrels per cubic foot

/// Turns a solubility in SCF/STB into SCF per stock-tank cubic foot.
inline constexpr float kSolubilityFactor = 0.17809F;

inline constexpr float kScfPerMscf = 1000.0F;
inline constexpr float kMscfPerScf = 0.001F;

/// Turns lb/ft2, a density times a height, into psi.
inline constexpr float kSquareInchesPerSquareFoot = 144.0F;

/// 1/288: turns the sum of two densities in lb/ft3 times a height in ft into their mean head in
/// psi.
inline constexpr float CGRAV = 0.0034722222F;

/// Twice Darcy's constant 0.006328 ft3 cp/(day psi md ft): a face lies half a block from each
/// centre.
inline constexpr float kTransmissibilityFactor = 0.012656F;

/// Two pi times Darcy's constant in RB cp/(day psi md ft), for radial flow into a well.
inline constexpr double kRadialFlowFactor = 0.00708;

}  // namespace kelpo
