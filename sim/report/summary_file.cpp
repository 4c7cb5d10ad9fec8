/*
 * Writes a table of eleven columns, first its head and then one row per call. The headings and the
 * row format are separate strings that agree only by their column widths, so a change to one has
 * to be matched in the other.
 */
#include "sim/report/summary_file.h"

#include "sim/model/deck_groups.h"
#include "sim/report/step_report.h"

namespace kelpo {

void writeSummaryHead(LineWriter& summary, std::string_view TITLE) {
  writeBannerLines(summary);
  writeTitleBox(summary, TITLE);
  summary.write("(/,/,72X,'GAS',21X,'WATER')");
  summary.write(
      "(9X,'PROD',6X,'AVG',6X,'OIL',7X,'CUM',8X,'GAS',10X,'CUM',7X,'OIL',6X,'WATER',3X,'CUM',5X,"
      "'OIL')");
  summary.write(
      "(4X,'N',4X,'TIME',5X,'PRESS',5X,'RATE',6X,'OIL',8X,'RATE',9X,'GAS',6X,'RATIO',5X,'RATE',3X,"
      "'WATER',3X,'RATIO')");
  summary.write(
      "(1X,'(T.S.)',2X,'(DAY)',4X,'(PSI)',4X,'(B/D)',5X,'(BBL)',6X,'(MCF/D)',6X,'(MCF)',4X,"
      "'(MCF/B)',3X,'(B/D)',3X,'(BBL)',3X,'(B/B)',/)");
}

void writeSummaryRow(LineWriter& summary, StepNumber KSTEP, float TIME,
                     const FieldResults& results) {
  const FieldRates& rates = results.rates;
  const Cumulatives& total = results.cumulatives;
  // The widths bound what fits: F8.0 leaves seven digits for CUMW, so 9999999 barrels is the most
  // it can show.
  summary.write(
      "(I6,1X,F8.2,1X,F8.2,1X,F8.2,1X,F10.0,1X,F10.2,1X,F11.0,1X,F8.2,1X,F8.2,1X,F8.0,1X,F6.2)",
      KSTEP, TIME, rates.PAVG, rates.QOPRD, total.CUMO, rates.QGPRD, total.CUMG, rates.GOR,
      rates.QWPRD, total.CUMW, rates.WOR);
}

}  // namespace kelpo
