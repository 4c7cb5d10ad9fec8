// The table group. Each header card is echoed as the title of what follows it.
//
//   header card / SAT KRO KRW KRG PCOW PCGO ...           to the first SAT >= 1.0999
//   header card / PBO MUSLOPE BSLOP RSLOPE PMAX IREPRS
//   header card / P MUO BO RSO ...                        to the first P >= PMAX
//   header card / P MUW BW RSW ...                        likewise
//   header card / P MUG BG CR ...                         likewise
//   header card / RHOSCO RHOSCW RHOSCG

#include "sim/model/array_input.h"
#include "sim/model/deck_groups.h"
#include "sim/model/units.h"
#include "support/failure.h"

namespace kelpo {
namespace {

void echoHeaderCard(RecordReader& deck, LineWriter& out, std::string_view subject) {
  out.write("(/,/,6X,A80,/)", readHeaderCard(deck, subject));
}

/// Reads a header card and then rows, each by `readRow(n)`, until one has an abscissa of at least
/// `end`. Returns the number of rows.
template <class ReadRow>
int readTable(RecordReader& deck, LineWriter& out, std::string_view name, const Column& abscissae,
              float end, ReadRow readRow) {
  echoHeaderCard(deck, out, name);
  for (int n = 0; n < kMaxTableRows; ++n) {
    readRow(n);
    if (abscissae[n] >= end) return n + 1;
  }
  deck.refuse(name, " has no end row within its ", kMaxTableRows,
              " rows: the last row must start with a value of at least ", end);
}

void readSaturationTable(RecordReader& deck, LineWriter& out, Fluids& f) {
  f.NSAT = readTable(deck, out, "the saturation table", f.SAT, 1.0999F, [&](int n) {
    deck.read("a row of the saturation table (SAT KRO KRW KRG PCOW PCGO, up to SAT = 1.1)",
              f.SAT[n], f.KRO[n], f.KRW[n], f.KRG[n], f.PCOW[n], f.PCGO[n]);
    out.write("(1X,4F10.4,2F10.2)", f.SAT[n], f.KRO[n], f.KRW[n], f.KRG[n], f.PCOW[n], f.PCGO[n]);
  });
}

/// The oil, water or gas table.
struct PropertyTable {
  std::string_view name, columnNames, rowLayout;
  Column& pressure;
  Column& viscosity;
  Column& volumeFactor;
  Column& lastColumn;
};

int readPropertyTable(RecordReader& deck, LineWriter& out, float PMAX, const PropertyTable& t) {
  const std::string recordName =
      concat("a row of ", t.name, " (", t.columnNames, ", up to P = ", PMAX, ")");
  return readTable(deck, out, t.name, t.pressure, PMAX, [&](int n) {
    deck.read(recordName, t.pressure[n], t.viscosity[n], t.volumeFactor[n], t.lastColumn[n]);
    out.write(t.rowLayout, t.pressure[n], t.viscosity[n], t.volumeFactor[n], t.lastColumn[n]);
    if (n > 0 && t.pressure[n] == t.pressure[n - 1]) {
      deck.refuse(t.name, " has the pressure ", t.pressure[n], " in two consecutive rows");
    }
    if (t.volumeFactor[n] <= 0) {
      deck.refuse(t.name, " needs a positive formation volume factor, found ", t.volumeFactor[n]);
    }
  });
}

void readPropertyTables(RecordReader& deck, LineWriter& out, Fluids& f) {
  constexpr std::string_view kLiquidRow = "(3X,F10.1,1X,F8.4,2X,F8.4,2X,F8.2)";
  constexpr std::string_view kGasRow = "(3X,F10.1,1X,F8.4,1X,E10.4,1X,E10.3)";
  const auto read = [&](const PropertyTable& t) { return readPropertyTable(deck, out, f.PMAX, t); };
  f.NPVTO = read({"the oil table", "P MUO BO RSO", kLiquidRow, f.POT, f.MUO, f.BO, f.RSO});
  f.NPVTW = read({"the water table", "P MUW BW RSW", kLiquidRow, f.PWT, f.MUW, f.BW, f.RSW});
  f.NPVTG = read({"the gas table", "P MUG BG CR", kGasRow, f.PGT, f.MUG, f.BG, f.CR});
  for (float& solubility : f.RSO) solubility *= kSolubilityFactor;
  for (float& solubility : f.RSW) solubility *= kSolubilityFactor;
}

void deriveLiquidSlopes(LineWriter& out, int rows, const Column& P, const Column& B, Column& DBDP,
                        const Column& RS, Column& DRSDP) {
  for (int n = 1; n < rows; ++n) {
    const float perPsi = 1 / (P[n] - P[n - 1]);
    DBDP[n] = (B[n] - B[n - 1]) * perPsi;
    DRSDP[n] = (RS[n] - RS[n - 1]) * perPsi;
    out.write("(T13,F7.1,F8.4,3X,E11.4,F8.1,2X,E11.4)", P[n], B[n], DBDP[n], RS[n], DRSDP[n]);
  }
  // A look-up blends the slopes of two rows, and the first interval has none below it.
  DBDP[0] = DBDP[1];
  DRSDP[0] = DRSDP[1];
}

void deriveSlopes(LineWriter& out, Fluids& f) {
  out.write("(/,/,T15,'***** SLOPES FOR COMPRESSIBILITY CALCULATIONS ****')");
  out.write("(/,/,T16,'P',T25,'BO',T33,'DBO/DP',T47,'RSO',T55,'DRSO/DP',/)");
  deriveLiquidSlopes(out, f.NPVTO, f.POT, f.BO, f.DBODP, f.RSO, f.DRSODP);
  out.write("(/,/,T16,'P',T25,'BW',T33,'DBW/DP',T47,'RSW',T55,'DRSW/DP',/)");
  deriveLiquidSlopes(out, f.NPVTW, f.PWT, f.BW, f.DBWDP, f.RSW, f.DRSWDP);
  out.write("(/,/,15X,'P',12X,'BG',12X,'DBGDP')");
  for (int n = 1; n < f.NPVTG; ++n) {
    f.DBGDP[n] = (f.BG[n] - f.BG[n - 1]) / (f.PGT[n] - f.PGT[n - 1]);
    out.write("(10X,F9.1,1X,2E15.4)", f.PGT[n], f.BG[n], f.DBGDP[n]);
  }
}

}  // namespace

void TABLE(RecordReader& deck, LineWriter& out, Fluids& fluids) {
  routine("TABLE", [&] {
    Fluids& f = fluids;
    out.write("(/,/,T15,'***** EMPIRICAL DATA TABLE *****',/,/)");
    readSaturationTable(deck, out, f);

    echoHeaderCard(deck, out, "the bubble-point record");
    deck.read("the bubble-point record (PBO MUSLOPE BSLOP RSLOPE PMAX IREPRS)", f.PBO, f.MUSLOPE,
              f.BSLOP, f.RSLOPE, f.PMAX, f.IREPRS);
    out.write("(F10.2,E10.3,1X,E10.3,2F10.2,I5)", f.PBO, f.MUSLOPE, f.BSLOP, f.RSLOPE, f.PMAX,
              f.IREPRS);

    readPropertyTables(deck, out, f);

    echoHeaderCard(deck, out, "the surface densities");
    deck.read("the surface-density record (RHOSCO RHOSCW RHOSCG)", f.RHOSCO, f.RHOSCW, f.RHOSCG);
    out.write("(2X,8F10.4)", f.RHOSCO, f.RHOSCW, f.RHOSCG);

    deriveSlopes(out, f);
  });
}

}  // namespace kelpo
