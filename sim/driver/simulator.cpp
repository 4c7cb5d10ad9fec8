/*
 * Takes a run from the title screens through the dialogue, the deck and the time loop to the
 * restart deck. The deck's head is read ahead of the rest, because the grid must pass its limits
 * before the arrays are made and the title is needed for the summary. The same reader is then
 * rewound and read in full by MAINQRN().
 */
#include "sim/driver/simulator.h"

#include "sim/driver/file_dialogue.h"
#include "sim/driver/grid_limits.h"
#include "sim/driver/simulation.h"
#include "sim/driver/time_loop.h"
#include "sim/driver/title_screens.h"
#include "sim/model/deck_groups.h"
#include "sim/report/restart_deck.h"
#include "sim/report/step_report.h"
#include "sim/report/summary_file.h"
#include "support/failure.h"
#include "support/files.h"

namespace kelpo {
namespace {

void MAINQRN(Console& console, RecordReader& deck, const DeckHead& head) {
  routine("MAINQRN", [&] {
    // VARINIT() needs a grid within the capacities, which runSimulator() has checked before this
    // call.
    const std::unique_ptr<Simulation> simulation = VARINIT(head.grid);
    const OutputNames names = askOutputNames(console, deck.name());
    OutputFile out(names.OUTFILE);
    OutputFile summary(names.SUMFILE);
    console.write("(10X,'Writing a summary file to : ',A20)", names.SUMFILE);
    console.write("(10X,'Writing a complete output file to : ',A20)", names.OUTFILE);
    writeSummaryHead(summary, head.TITLE);
    writeBannerBox(out);
    console.write("(/,10X,' *** PROGRAM IN PROGRESS, PLEASE DO NOT DISTURB ***')");

    readDeck(deck, out, *simulation);
    runTimeLoop({deck, out, summary, console}, *simulation);

    out.close();
    summary.close();
    // This must follow both readDeck(), which sets the line counters, and the time loop, which
    // leaves the final state and time. By now both reports are closed.
    if (simulation->switches.RESTART == 1) {
      RESTART(console, deck.name(), names.RSTFILE, simulation->lines, simulation->state,
              simulation->time, simulation->results.cumulatives);
    }
  });
}

}  // namespace

void runSimulator(Console& console, Clock& clock) {
  showTitleScreens(console, clock);
  showGridLimits(console);
  RecordReader deck(askDeckName(console));
  const DeckHead head = readDeckHead(deck);
  console.write("(1X,'Input coordinates are ',I3,' by',I3,' by',I2,/,' for ',A74)", head.grid.NX,
                head.grid.NY, head.grid.NZ, head.TITLE);
  // The check comes before the rewind, while the deck still stands at the dimensions that a
  // refusal is about.
  checkGridLimits(console, deck, head.grid);
  deck.rewind();
  MAINQRN(console, deck, head);
}

}  // namespace kelpo
