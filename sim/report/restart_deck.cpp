/*
 * Copies a deck into a new one, with the pressures, saturations, times and cumulatives of the
 * present state where the old initial-state lines were. One reader goes through the old deck once:
 * the first NLINE1 lines are copied, the next NLINE2 are skipped and the rest is copied. The new
 * group is written before the skipping, so the order of the steps is the order of the file.
 */
#include "sim/report/restart_deck.h"

#include <vector>

#include "support/failure.h"
#include "support/files.h"
#include "support/record_reader.h"

namespace kelpo {
namespace {

constexpr int kCardWidth = 80;

/// With the fifteen digits of double precision, every value reads back exactly.
void writeRows(LineWriter& restart, const BlockArray& array) {
  // One free-form record for each pair of J and K, J running faster: NY = 3 and NZ = 2 give six
  // records per array.
  for (int K = 1; K <= array.shape().NZ; ++K) {
    for (int J = 1; J <= array.shape().NY; ++J) {
      const std::span<const float> row = array.row(J, K);
      restart.writeFreeForm(std::vector<double>(row.begin(), row.end()));
    }
  }
}

void writeInitialStateGroup(LineWriter& restart, const State& state, const TimeState& time,
                            const Cumulatives& total) {
  restart.writeLine(
      "RESTART RUN -- PRESSURE & OIL/WATER SATURATION             OBTAINED FROM PREVIOUS RUN");
  restart.writeLine("    1    1");
  for (const BlockArray* array : {&state.P, &state.SOIL, &state.SWAT}) writeRows(restart, *array);
  restart.writeFreeForm(time.TIME, time.DELT);
  restart.writeFreeForm(total.CUMO, total.CUMW, total.CUMG, total.CUMWI, total.CUMGI);
}

}  // namespace

void RESTART(LineWriter& console, const std::string& DECKNAME, const std::string& RSTFILE,
             const DeckLineCounters& lines, const State& state, const TimeState& time,
             const Cumulatives& cumulatives) {
  routine("RESTART", [&] {
    console.write("(10X,'Writing a restart file to : ',A20)", RSTFILE);
    RecordReader deck(DECKNAME);
    replaceFile(RSTFILE, [&](LineWriter& restart) {
      constexpr std::string_view kExpected = "a line that the deck had when the run began";
      for (int n = 0; n < lines.NLINE1; ++n) {
        restart.writeLine(padded(deck.readLine(kExpected), kCardWidth));
      }
      writeInitialStateGroup(restart, state, time, cumulatives);
      // Reading without writing drops the old group. Too small a count would leave old lines in
      // the new deck, too large a one would lose lines that follow.
      for (int n = 0; n < lines.NLINE2; ++n) deck.readLine(kExpected);
      while (const auto line = deck.nextLine()) restart.writeLine(padded(*line, kCardWidth));
    });
  });
}

}  // namespace kelpo
