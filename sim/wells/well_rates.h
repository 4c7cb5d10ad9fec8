// The well computations of a pass, in the order in which they run.
#pragma once

#include <span>

#include "sim/model/fluids.h"
#include "sim/model/state.h"
#include "sim/wells/well_tables.h"

namespace kelpo {

/// Before the pressure equation, once for each kind of well: the mobilities at all completions and
/// the rates of all wells that are not solved with the pressures.
void QRATE(std::span<Well> wells, const Fluids& fluids, const State& state, BlockRates& rates);

/// Adds the implicit wells to the diagonal E and the right-hand side B of the pressure equation.
void PRATEI(std::span<const Well> wells, const Fluids& fluids, const State& state, BlockArray& E,
            BlockArray& B);

/// After the solve: the rates of the implicit wells at the new pressures.
void PRATEO(std::span<Well> wells, const Fluids& fluids, const State& state,
            const BlockProperties& properties, BlockRates& rates);

}  // namespace kelpo
