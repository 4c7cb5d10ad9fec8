#include "sim/flow/pressure_equation.h"

#include "sim/model/block_output.h"
#include "sim/model/units.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// One phase in one block.
struct Phase {
  float B;        ///< formation volume factor
  float MU;       ///< viscosity, cp
  float density;  ///< lb/ft3
  float KR;       ///< relative permeability
};

/// What a face needs to know of the block on either side.
struct Cell {
  float P, ELEV;
  Phase oil, water, gas;
  float RSO, RSW;
  float PCOW, PCGO;
};

Cell describeCell(int n, const Reservoir& reservoir, const State& state,
                  const BlockProperties& properties) {
  const Fluids& f = reservoir.fluids;
  const FluidAt fluid(f, state.P[n], state.PBOT[n]);
  const TablePosition So = f.atSaturation(state.SOIL[n]);
  const TablePosition Sw = f.atSaturation(state.SWAT[n]);
  const TablePosition Sg = f.atSaturation(state.SGAS[n]);
  const float Bo = properties.BOBLK[n];
  const float Bw = properties.BWBLK[n];
  const float Bg = properties.BGBLK[n];
  const float Rso = fluid.RSO();
  const float Rsw = fluid.RSW();
  return {.P = state.P[n],
          .ELEV = reservoir.geometry.ELEV[n],
          .oil = {Bo, fluid.MUO(), Bo == 0 ? 0 : f.oilDensity(Rso, Bo), INTERP(So, f.KRO)},
          .water = {Bw, fluid.MUW(), Bw == 0 ? 0 : f.waterDensity(Rsw, Bw), INTERP(Sw, f.KRW)},
          .gas = {Bg, fluid.MUG(), Bg == 0 ? 0 : f.gasDensity(Bg), INTERP(Sg, f.KRG)},
          .RSO = Rso,
          .RSW = Rsw,
          .PCOW = INTERP(Sw, f.PCOW),
          .PCGO = INTERP(Sg, f.PCGO)};
}

/// Upstream weighting: a tie takes the neighbour's saturation. A phase whose volume factor or
/// viscosity has come out as zero does not cross the face.
float mobilityFactor(const Phase& own, const Phase& neighbour, float potentialDifference) {
  const float divisor = (neighbour.B + own.B) * (neighbour.MU + own.MU);
  if (divisor == 0 || own.B == 0 || neighbour.B == 0) return 0;
  return 4 * (potentialDifference >= 0 ? neighbour.KR : own.KR) / divisor;
}

/// One face as the block sees it. All zero at the grid boundary.
struct Face {
  MobilityFactors factors;
  float TO = 0, TW = 0, TG = 0;  ///< conductances
  float GO = 0, GW = 0, GG = 0;  ///< gravity and capillary heads toward the block, psi
  float RSOA = 0, RSWA = 0;      ///< mean solubilities
  float A = 0;                   ///< the coefficient of the neighbour's pressure
};

Face describeFace(const Cell& b, const Cell& n, float transmissibility) {
  Face face;
  const float H = (b.ELEV - n.ELEV) * CGRAV;
  face.GO = (n.oil.density + b.oil.density) * H;
  face.GW = (n.water.density + b.water.density) * H + b.PCOW - n.PCOW;
  face.GG = (n.gas.density + b.gas.density) * H + n.PCGO - b.PCGO;

  const float DP = n.P - b.P;
  face.factors = {mobilityFactor(b.oil, n.oil, DP + face.GO),
                  mobilityFactor(b.water, n.water, DP + face.GW),
                  mobilityFactor(b.gas, n.gas, DP + face.GG)};
  face.TO = transmissibility * face.factors.FO;
  face.TW = transmissibility * face.factors.FW;
  face.TG = transmissibility * face.factors.FG;

  face.RSOA = (n.RSO + b.RSO) * 0.5F;
  face.RSWA = (n.RSW + b.RSW) * 0.5F;
  face.A = (b.gas.B * 0.5F * (n.RSO - b.RSO) + b.oil.B) * face.TO +
           (b.gas.B * 0.5F * (n.RSW - b.RSW) + b.water.B) * face.TW + b.gas.B * face.TG;
  return face;
}

BlockInflow sumInflow(const PerSide<Face>& faces) {
  BlockInflow inflow;
  for (const Side side : kSides) {
    const Face& face = faces[side];
    inflow.TO[side] = face.TO;
    inflow.TW[side] = face.TW;
    inflow.GOSUM += face.TO * face.GO;
    inflow.GWSUM += face.TW * face.GW;
    inflow.GGSUM += face.TG * face.GG;
  }
  for (const Face& face : faces) inflow.GGSUM += face.RSOA * (face.TO * face.GO);
  for (const Face& face : faces) inflow.GGSUM += face.RSWA * (face.TW * face.GW);
  return inflow;
}

/// BEXPL: the reservoir volume that wells, gravity and capillarity take from block n, ft3/day.
float explicitOutflow(int n, const Cell& b, const BlockInflow& inflow, const BlockRates& rates) {
  return (b.oil.B - b.gas.B * b.RSO) * (rates.QOBLK[n] - inflow.GOSUM) +
         (b.water.B - b.gas.B * b.RSW) * (rates.QWBLK[n] - inflow.GWSUM) +
         (rates.QGBLK[n] - inflow.GGSUM) * b.gas.B;
}

void storeEquation(int n, const PerSide<Face>& faces, float CCOEF, float BEXPL, float P,
                   PressureEquation& equation) {
  equation.AW[n] = faces[West].A;
  equation.AE[n] = faces[East].A;
  equation.AS[n] = faces[South].A;
  equation.AN[n] = faces[North].A;
  equation.AT[n] = faces[Top].A;
  equation.AB[n] = faces[Bottom].A;
  float ASUM = 0;
  for (const Face& face : faces) ASUM += face.A;
  equation.E[n] = -(CCOEF + ASUM);
  equation.B[n] = BEXPL - CCOEF * P;
}

void printBlockTerms(LineWriter& out, Block b, const Cell& cell, const PerSide<Face>& faces,
                     const BlockRates& rates, float BEXPL, FaceFlows& flows) {
  PerSide<float> FO{};
  PerSide<float> FW{};
  PerSide<float> FG{};
  PerSide<float> TG{};
  for (const Side side : kSides) {
    MobilityFactors& printed = flows.printed[side];
    if (rates.grid.hasNeighbour(b, side)) printed = faces[side].factors;
    FO[side] = printed.FO;
    FW[side] = printed.FW;
    FG[side] = printed.FG;
    TG[side] = faces[side].TG;
  }
  const BlockInflow& inflow = flows.into[rates.grid.indexOf(b)];
  out.write(kSpacer);
  for (const PerSide<float>& factors : {FO, FW, FG}) writeBlockLine(out, b, factors);
  writeBlockLine(out, b, inflow.TO, cell.oil.B, cell.RSO);
  writeBlockLine(out, b, inflow.TW, cell.water.B, cell.RSW);
  writeBlockLine(out, b, TG, cell.gas.B);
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
    for (const Block b : grid) {
      const int n = grid.indexOf(b);
      const Cell cell = describeCell(n, reservoir, state, properties);
      PerSide<Face> faces{};
      for (const Side side : kSides) {
        if (!grid.hasNeighbour(b, side)) continue;
        const Cell neighbour =
            describeCell(grid.indexOf(b.neighbour(side)), reservoir, state, properties);
        faces[side] = describeFace(cell, neighbour, reservoir.transmissibilities.ofFace(b, side));
      }
      flows.into[n] = sumInflow(faces);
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
