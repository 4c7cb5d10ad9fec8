// The wells in force.
#pragma once

#include <array>
#include <span>
#include <string>

#include "sim/model/grid.h"

namespace kelpo {

inline constexpr int kMaxWells = 15;
inline constexpr int kMaxCompletions = 20;

/// A layer of a vertical well, or a node of a horizontal or slant well.
struct Completion {
  Block block;
  float PID = 0;     ///< productivity index: times a mobility and a drawdown in psi it gives RB/D
  float BHFP = 0;    ///< specified flowing pressure, psia
  float PWFCAL = 0;  ///< flowing pressure calculated in this step, psia; -1 when there is none
  float MOBO = 0, MOBW = 0, MOBG = 0;  ///< oil, water and gas mobility in the block, 1/cp
  float WCUMO = 0, WCUMW = 0;          ///< cumulative oil and water, MSTB
  float WCUMG = 0;                     ///< cumulative gas, MMCF

  float totalMobility() const { return MOBO + MOBW + MOBG; }
};

enum class WellControl { Rate, ExplicitPressure, ImplicitPressure, None };
enum class WellRole { Producer, WaterInjector, GasInjector };

struct Well {
  std::string WELLID;

  /// A producer, water injector or gas injector is 1, 2, 3 with a specified rate, -1, -2, -3 with
  /// an explicit and -11, -12, -13 with an implicit flowing pressure. Any other code from 0 up
  /// injects gas, any other below -10 produces, and the rest do not flow.
  int IWTYPE = 0;

  /// Specified rates, or the limits of a pressure-specified well. Injection is negative.
  float QOSPEC = 0, QWSPEC = 0;  ///< oil and water, STB/D
  float QGSPEC = 0;              ///< gas, MCF/D
  float QTSPEC = 0;              ///< all phases together; 0: not used

  /// 1: one flowing pressure at all nodes gives the specified rate. Otherwise, as in every
  /// vertical well, the completions share the rate by their productivity.
  float QDIST = 0;

  /// An implicit well that a rate limit makes an explicit one for the current pass.
  bool heldAtLimit = false;

  /// A vertical well uses the slot of each layer's own number, any other well the first slots. The
  /// cumulatives in a slot pass on to the next well that has this number.
  std::array<Completion, kMaxCompletions> slots{};
  int firstSlot = 0;
  int NNODE = 0;  ///< number of completions

  std::span<Completion> completions() { return std::span(slots).subspan(firstSlot, NNODE); }
  std::span<const Completion> completions() const {
    return std::span(slots).subspan(firstSlot, NNODE);
  }

  WellControl control() const {
    if (IWTYPE >= 0) return WellControl::Rate;
    if (IWTYPE >= -3) return WellControl::ExplicitPressure;
    return IWTYPE < -10 ? WellControl::ImplicitPressure : WellControl::None;
  }

  WellRole role() const {
    if (IWTYPE == 2 || IWTYPE == -2 || IWTYPE == -12) return WellRole::WaterInjector;
    if (IWTYPE == -3 || IWTYPE == -13 || (IWTYPE >= 0 && IWTYPE != 1)) return WellRole::GasInjector;
    return WellRole::Producer;
  }
};

/// The wells are numbered in one sequence: vertical, then horizontal, then slant.
struct WellTables {
  int NV = 0, NH = 0, NS = 0;  ///< the numbers of the three kinds
  std::array<Well, kMaxWells> slots{};

  std::span<Well> vertical() { return all().first(NV); }
  std::span<Well> horizontal() { return all().subspan(NV, NH); }
  std::span<Well> slant() { return all().last(NS); }
  std::span<Well> all() { return std::span(slots).first(NV + NH + NS); }
};

}  // namespace kelpo
