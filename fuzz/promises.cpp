/*
 * Runs a deck through the simulator's own reading and time loop under tight limits, and aborts the
 * process when a promise does not hold. For runBriefly(), an Inspector takes the place of the
 * output files and checks each line as it is written, while runWithKeys() gives back an Outcome
 * with the status and the screen text. requireOrderlyEnd() then judges that Outcome, and require()
 * is where a broken promise becomes an abort.
 */
#include "fuzz/promises.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "sim/driver/grid_limits.h"
#include "sim/driver/time_loop.h"
#include "sim/model/deck_groups.h"
#include "sim/report/restart_deck.h"
#include "support/failure.h"

namespace kelpo::test {
namespace {

bool mentions(std::string_view text, std::string_view word) { return text.find(word) != text.npos; }

/// Stands in for the output files. It ends a run whose debug prints would take too long.
class Inspector final : public LineWriter {
 public:
  // The deck's own text may be echoed, so a title with "infill" in it, which contains "inf", turns
  // the check off for the whole run. The search is case-sensitive.
  explicit Inspector(const std::string& deckText)
      : deckHasSuchWords_(hasWordForNonNumber(deckText)) {}

  void writeLine(std::string_view line) override {
    require(deckHasSuchWords_ || !hasWordForNonNumber(line), "no NaN or Inf", line);
    if (++lineCount_ > 20000) throw ProgramStop{kExitNormal};
  }

 private:
  static bool hasWordForNonNumber(std::string_view text) {
    return mentions(text, "nan") || mentions(text, "inf");
  }

  bool deckHasSuchWords_;
  int lineCount_ = 0;
};

// The head is read first because the arrays are sized by its grid, and the limits are checked
// before anything of that size is allocated. The rewind is needed because readDeck() starts again
// from the first line.
std::unique_ptr<Simulation> readGroups(Console& console, RecordReader& deck, LineWriter& out) {
  const GridDims grid = readDeckHead(deck).grid;
  checkGridLimits(console, deck, grid);
  deck.rewind();
  std::unique_ptr<Simulation> simulation = VARINIT(grid);
  readDeck(deck, out, *simulation);
  return simulation;
}

}  // namespace

void require(bool kept, std::string_view promise, std::string_view evidence) {
  if (kept) return;
  std::cerr << evidence << "\nBROKEN PROMISE: " << promise << '\n';
  std::abort();
}

std::string_view lastFatalError(const Outcome& outcome) {
  // The last message counts when there are several. The view returned points into outcome.screen,
  // so it must not outlive the Outcome.
  const std::size_t start = outcome.screen.rfind("FATAL ERROR");
  if (outcome.status != kExitFatal || start == std::string::npos) return {};
  return std::string_view(outcome.screen).substr(start);
}

void requireOrderlyEnd(const Outcome& outcome) {
  const std::string_view error = lastFatalError(outcome);
  const bool explained = !error.empty() || mentions(outcome.screen, "Internal read error");
  require(outcome.status == kExitNormal || (outcome.status == kExitFatal && explained),
          "status 0, or 4 with a message", outcome.screen);
  require(!error.starts_with("FATAL ERROR: internal error"), "no internal error", error);
}

Outcome runBriefly(const std::string& name, int steps) {
  const auto program = [&](Console& console, Clock&) {
    RecordReader deck(name);
    Inspector out(readFile(name));
    const std::unique_ptr<Simulation> s = readGroups(console, deck, out);
    RunControl& control = s->control;
    control.NMAX = std::min(control.NMAX, steps);
    control.MITR = std::min(control.MITR, 10);
    // A factor of 0.99 would need 69 cuts to halve a step. A factor of 1 or more is left alone,
    // because needsRepeating() then never repeats a step and lowering it would turn the repeats
    // on.
    if (control.FACT2 < 1) control.FACT2 = std::min(control.FACT2, 0.5F);
    runTimeLoop({deck, out, out, console}, *s);
    if (s->switches.RESTART != 1) return;

    const std::string RSTFILE = name + ".RST";
    RESTART(console, name, RSTFILE, s->lines, s->state, s->time, s->results.cumulatives);
    RecordReader restart(RSTFILE);
    const std::string error = fatalErrorOf([&] { readGroups(console, restart, out); });
    require(error == "no error", "a restart deck can be read", error);
  };
  return runWithKeys(program, "");
}

}  // namespace kelpo::test
