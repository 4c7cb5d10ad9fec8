/*
 * Converts the stored block rates to report units, adds them to the running cumulatives of the
 * completions and prints both. Booking and printing share one conversion, so their units agree.
 * The report only reads the completions, so a step shows in its cumulatives only if it was booked
 * first.
 */
#include "sim/wells/well_report.h"

#include <algorithm>

#include "sim/model/units.h"
#include "support/arithmetic.h"

namespace kelpo {
namespace {

/// Oil, gas and water, in the order of the report.
using Volumes = std::array<float, 3>;

/// STB/D, MCF/D, STB/D.
Volumes reportedRates(Block b, const BlockRates& rates) {
  // Gas comes second here, whereas PhaseRates has it last. CF turns cubic feet into barrels.
  return {rates.QOBLK(b) * CF, rates.QGBLK(b) * kMscfPerScf, rates.QWBLK(b) * CF};
}

void add(Volumes& total, const Volumes& more) {
  std::transform(total.begin(), total.end(), more.begin(), total.begin(), std::plus{});
}

void writeHeading(LineWriter& out, float TNEW) {
  out.write(
      "(/,/,/,T5,10('*'),' WELL REPORT FOR ALL ACTIVE WELLS ',4X,'ELAPSED TIME =',F11.6,"
      "' DAYS FROM BEGINNING OF SIMULATION ',10('*'),/,/)",
      TNEW);
  out.write(
      "(/,T56,'------ RATE ------',22X,'--- CUMULATIVE ---',/,"
      "13X,'WELL LOCATION',4X,'CALC    SPEC    SPEC',4X,'OIL     GAS    WATER    GOR     WOR',5X,"
      "'OIL     GAS    WATER',/,"
      "14X,'ID',3X,'I  J  K    BHFP    BHFP     PI',3X,'STB/D    MCF/D   STB/D',20X,"
      "'MSTB    MMCF    MSTB',/)");
}

}  // namespace

void bookCompletions(std::span<Well> wells, const BlockRates& rates, float DELT) {
  constexpr float kInThousands = 0.001F;
  for (Well& well : wells) {
    for (Completion& c : well.completions()) {
      const auto [QO, QG, QW] = reportedRates(c.block, rates);
      // A rate times days gives STB or MCF, and a thousandth of that MSTB or MMCF: 500 STB/D over
      // 2 days adds 1 MSTB. Injection has negative rates and so lowers the sums.
      c.WCUMO += QO * DELT * kInThousands;
      c.WCUMG += QG * DELT * kInThousands;
      c.WCUMW += QW * DELT * kInThousands;
    }
  }
}

void writeWellReport(LineWriter& out, std::span<const Well> wells, const BlockRates& rates,
                     float TNEW) {
  // Without any completion the headings are left out, but the line of totals still follows.
  if (std::any_of(wells.begin(), wells.end(), [](const Well& well) { return well.NNODE > 0; })) {
    writeHeading(out, TNEW);
  }
  Volumes totalRates{};
  Volumes totalCumulatives{};
  for (const Well& well : wells) {
    for (const Completion& c : well.completions()) {
      const Volumes q = reportedRates(c.block, rates);
      const auto [QO, QG, QW] = q;
      const Volumes cumulatives{c.WCUMO, c.WCUMG, c.WCUMW};
      // The gas-oil ratio is in SCF/STB: 400 MCF/D with 500 STB/D gives 800. Both ratios print as
      // 0 where no oil flows.
      out.write("(11X,A5,1X,3I3,2F8.0,F7.3,3F9.0,F7.0,F7.3,3F8.0)", well.WELLID, c.block.I,
                c.block.J, c.block.K, c.PWFCAL, c.BHFP, c.PID, q, ratioOrZero(QG * kScfPerMscf, QO),
                ratioOrZero(QW, QO), cumulatives);
      add(totalRates, q);
      add(totalCumulatives, cumulatives);
    }
  }
  out.write("(12X,102('-'),/,12X,'TOTALS',31X,3F9.0,14X,3F8.0,/)", totalRates, totalCumulatives);
}

}  // namespace kelpo
