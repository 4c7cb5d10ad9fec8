// Whole runs without the title pauses, and the three stages that take nearly all of their time.

#include <benchmark/benchmark.h>

#include "sim/flow/line_relaxation.h"
#include "sim/flow/saturation_update.h"
#include "tests/harness/sample_deck.h"

namespace kelpo::test {
namespace {

void wholeRun(benchmark::State& bench, const char* deck) {
  // The folder and the deck are ready before the loop, so the time covers only the runs.
  const ScratchFolder folder;
  writeFile(deck, exampleFile(deck));
  for ([[maybe_unused]] auto iteration : bench) {
    // A run that stops early would look fast, so a nonzero status turns the result into an error
    // instead of a time.
    if (runDeckFile(deck).status != 0) bench.SkipWithError("the run failed");
  }
}
BENCHMARK_CAPTURE(wholeRun, odeh, "odeh.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeRun, largest, "largest.dat")->Unit(benchmark::kMillisecond);

/// Times `stage` on the state of the deck after 200 steps, when free gas has spread. A call of it
/// visits each block `visits` times.
template <class Stage>
void timePerBlock(benchmark::State& bench, const char* deck, int visits, Stage stage) {
  Simulated run = simulateText(replaced(exampleFile(deck), "\n20000 1.2", "\n200 1.2"));
  // One simulation serves all the iterations: whatever a stage changes in it is what the next call
  // starts from.
  for ([[maybe_unused]] auto iteration : bench) stage(*run.simulation, run.out);
  using benchmark::Counter;
  // The inverted rate comes out as seconds for one visit to one block: 50 sweeps over 300 blocks
  // are 15,000 visits, so a call of 1.5 ms gives 100 ns.
  bench.counters["per_block"] = Counter(visits * run->grid.blockCount(),
                                        Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void assembly(benchmark::State& bench, const char* deck) {
  timePerBlock(bench, deck, 1, [](Simulation& s, LineWriter& out) {
    SOLMAT(1, 1, s.reservoir, s.state, s.properties, s.rates, s.control, s.equation, s.flows, out);
  });
}
BENCHMARK_CAPTURE(assembly, 300_blocks, "odeh.dat");
BENCHMARK_CAPTURE(assembly, 700_blocks, "largest.dat");

void solverSweep(benchmark::State& bench, const char* deck) {
  constexpr int kSweeps = 50;
  timePerBlock(bench, deck, kSweeps, [](Simulation& s, LineWriter&) {
    // The count of visits holds only if LSOR makes all kSweeps sweeps. A change measured as a
    // magnitude cannot fall below -1, so this tolerance does not end the call early.
    RunControl neverConverges{.MITR = kSweeps, .OMEGA = s.control.OMEGA, .TOL = -1};
    benchmark::DoNotOptimize(LSOR(s.equation, neverConverges, s.state.P));
  });
}
BENCHMARK_CAPTURE(solverSweep, 300_blocks, "odeh.dat");
BENCHMARK_CAPTURE(solverSweep, 700_blocks, "largest.dat");

void update(benchmark::State& bench, const char* deck) {
  timePerBlock(bench, deck, 1, [](Simulation& s, LineWriter& out) {
    // Keeps the result in use, so that the compiler cannot drop the work that is being timed.
    benchmark::DoNotOptimize(updateSaturations(1, s.time.DELT, s.reservoir.fluids, s.flows, s.rates,
                                               s.control, s.state, s.properties, out));
  });
}
BENCHMARK_CAPTURE(update, 300_blocks, "odeh.dat");
BENCHMARK_CAPTURE(update, 700_blocks, "largest.dat");

}  // namespace
}  // namespace kelpo::test
