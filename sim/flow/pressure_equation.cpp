#include "sim/flow/pressure_equation.h"

#include "sim/model/block_output.h"
#include "sim/model/units.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// What a face needs to know of the block on either side, by Phase.
struct Cell {
  float P, ELEV;
  Lanes B;        ///< formation volume factor
  Lanes MU;       ///< viscosity, cp
  Lanes KR;       ///< relative permeability
  Lanes RS;       ///< dissolved gas
  Lanes density;  ///< lb/ft3
  Lanes PC;       ///< the pressure of the phase less that of the oil: 0, -PCOW, PCGO
};

Cell describeCell(int n, const Reservoir& reservoir, const State& state,
                  const BlockProperties& properties) {
  const Fluids& f = reservoir.fluids;
  const FluidAt fluid(f, state.P[n], state.PBOT[n]);
  const TablePosition So = f.atSaturation(state.SOIL[n]);
  const TablePosition Sw = f.atSaturation(state.SWAT[n]);
  const TablePosition Sg = f.atSaturation(state.SGAS[n]);
  const Lanes B{properties.BOBLK[n], properties.BWBLK[n], properties.BGBLK[n]};
  const Lanes RS{fluid.RSO(), fluid.RSW()};
  return {.P = state.P[n],
          .ELEV = reservoir.geometry.ELEV[n],
          .B = B,
          .MU = Lanes{fluid.MUO(), fluid.MUW(), fluid.MUG()},
          .KR = Lanes{INTERP(So, f.KRO), INTERP(Sw, f.KRW), INTERP(Sg, f.KRG)},
          .RS = RS,
          .density = ratioOrZero(RS * f.RHOSCG + Lanes{f.RHOSCO, f.RHOSCW, f.RHOSCG}, B),
          .PC = Lanes{0, -INTERP(Sw, f.PCOW), INTERP(Sg, f.PCGO)}};
}

/// One face as the block sees it, by Phase. All zero at the grid boundary.
struct Face {
  Lanes F;          ///< FO, FW, FG: relative permeability over the means of B and MU
  Lanes T;          ///< conductance
  Lanes headFlow;   ///< what gravity and capillarity drive into the block
  Lanes dissolved;  ///< the gas dissolved in that flow
  float A;          ///< the coefficient of the neighbour's pressure
};

Face describeFace(const Cell& b, const Cell& n, float transmissibility) {
  const Lanes head = (n.density + b.density) * ((b.ELEV - n.ELEV) * CGRAV) + (n.PC - b.PC);
  // Upstream weighting: a tie takes the neighbour's saturation.
  const Lanes KR = (n.P - b.P) + head >= 0 ? n.KR : b.KR;
  // A phase whose volume factor or viscosity has come out as zero does not cross the face.
  const Lanes F = ratioOrZero(4 * KR, n.B == 0 || b.B == 0 ? 0 : (n.B + b.B) * (n.MU + b.MU));
  const Lanes T = transmissibility * F;
  const Lanes volume = (b.B[Gas] * 0.5F * (n.RS - b.RS) + b.B) * T;
  return {F, T, T * head, (n.RS + b.RS) * 0.5F * (T * head),
          volume[Oil] + volume[Water] + volume[Gas]};
}

void sumInflow(const PerSide<Face>& faces, BlockInflow& inflow) {
  Lanes sum{};
  for (const Side side : kSides) {
    inflow.T[side] = faces[side].T;
    sum += faces[side].headFlow;
  }
  float gas = sum[Gas];
  for (const Face& face : faces) gas += face.dissolved[Oil];
  for (const Face& face : faces) gas += face.dissolved[Water];
  inflow.GOSUM = sum[Oil];
  inflow.GWSUM = sum[Water];
  inflow.GGSUM = gas;
}

/// BEXPL: the reservoir volume that wells, gravity and capillarity take from block n, ft3/day.
float explicitOutflow(int n, const Cell& b, const BlockInflow& inflow, const BlockRates& rates) {
  const Lanes gasFreeB = b.B - b.B[Gas] * b.RS;
  return gasFreeB[Oil] * (rates.QOBLK[n] - inflow.GOSUM) +
         gasFreeB[Water] * (rates.QWBLK[n] - inflow.GWSUM) +
         (rates.QGBLK[n] - inflow.GGSUM) * b.B[Gas];
}

void storeEquation(int n, const PerSide<Face>& faces, float CCOEF, float BEXPL, float P,
                   PressureEquation& equation) {
  double ASUM = 0;
  for (const Side side : kSides) {
    (equation.*kCoefficientToward[side])[n] = faces[side].A;
    ASUM += double{faces[side].A};
  }
  equation.E[n] = static_cast<float>(-(double{CCOEF} + ASUM));
  // Rounding E drops digits of CCOEF. If B kept them, the difference times P would be a source.
  const double storage = -double{equation.E[n]} - ASUM;
  equation.B[n] = static_cast<float>(double{BEXPL} - storage * double{P});
}

PerSide<float> ofPhase(Phase phase, const PerSide<Lanes>& sides) {
  PerSide<float> values{};
  for (const Side side : kSides) values[side] = sides[side][phase];
  return values;
}

void printBlockTerms(LineWriter& out, Block b, const Cell& cell, const PerSide<Face>& faces,
                     const BlockRates& rates, float BEXPL, FaceFlows& flows) {
  for (const Side side : kSides) {
    if (rates.grid.hasNeighbour(b, side)) flows.printed[side] = faces[side].F;
  }
  const BlockInflow& inflow = flows.into[rates.grid.indexOf(b)];
  out.write(kSpacer);
  for (const Phase phase : {Oil, Water, Gas}) writeBlockLine(out, b, ofPhase(phase, flows.printed));
  for (const Phase phase : {Oil, Water}) {
    writeBlockLine(out, b, ofPhase(phase, inflow.T), float{cell.B[phase]}, float{cell.RS[phase]});
  }
  writeBlockLine(out, b, ofPhase(Gas, inflow.T), float{cell.B[Gas]});
  writeBlockLine(out, b, inflow.GOSUM, rates.QOBLK(b), inflow.GWSUM, rates.QWBLK(b), inflow.GGSUM,
                 rates.QGBLK(b), BEXPL);
}

void printCoefficients(LineWriter& out, const PressureEquation& equation) {
  const auto& [grid, AW, AE, AS, AN, AT, AB, E, B] = equation;
  out.write(
      "(/,/,T3,'NODE      AT(I,J,K)     AS(I,J,K)      AW(I,J,K)',"
      "'      E(I,J,K)     AE(I,J,K)      AN(I,J,K)      AB(I,J,K)','      B(I,J,K)',/)");
  for (const Block b : grid) {
    writeBlockLine(out, b, AT(b), AS(b), AW(b), E(b), AE(b), AN(b), AB(b), B(b));
  }
}

}  // namespace

void SOLMAT(StepNumber KSTEP, float RDT, const Reservoir& reservoir, const State& state,
            const BlockProperties& properties, const BlockRates& rates, const RunControl& control,
            PressureEquation& equation, FaceFlows& flows, LineWriter& out) {
  routine("SOLMAT", [&] {
    const GridDims grid = reservoir.grid;
    std::array<Cell, kMaxBlocks> cells;
    for (int n = 0; n < grid.blockCount(); ++n) {
      cells[n] = describeCell(n, reservoir, state, properties);
    }
    for (const Block b : grid) {
      const int n = grid.indexOf(b);
      const Cell& cell = cells[n];
      const auto faceOn = [&](Side side) {
        if (!grid.hasNeighbour(b, side)) return Face{};
        return describeFace(cell, cells[n + grid.stepTo(side)],
                            reservoir.transmissibilities.ofFace(b, side));
      };
      const PerSide<Face> faces{faceOn(West),  faceOn(East), faceOn(South),
                                faceOn(North), faceOn(Top),  faceOn(Bottom)};
      sumInflow(faces, flows.into[n]);
      const float BEXPL = explicitOutflow(n, cell, flows.into[n], rates);
      const float CCOEF = properties.VP[n] * properties.CT[n] * RDT;
      storeEquation(n, faces, CCOEF, BEXPL, cell.P, equation);
      if (control.KCOF != 0) printBlockTerms(out, b, cell, faces, rates, BEXPL, flows);
    }
    if (control.KSM1 != 0 && (KSTEP == 1 || KSTEP == control.NMAX || KSTEP == control.KSM)) {
      printCoefficients(out, equation);
    }
  });
}

}  // namespace kelpo
