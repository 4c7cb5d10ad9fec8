#include "tests/harness/sample_deck.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "deckprep/deck_tool.h"
#include "sim/driver/simulator.h"
#include "sim/driver/time_loop.h"
#include "sim/flow/initial_volumes.h"
#include "sim/model/deck_groups.h"

namespace kelpo::test {
namespace {

Simulated readGroups(RecordReader& deck) {
  Simulated run;
  run.simulation = VARINIT(readDeckHead(deck).grid);
  deck.rewind();
  readDeck(deck, run.out, *run.simulation);
  return run;
}

}  // namespace

SampleDeck& SampleDeck::withWells(const std::string& section) {
  periods = "1 1000 1 0 0 0 0 0 0\n1 .01 10 0 0 0\nWELLS\n" + section;
  return *this;
}

std::string SampleDeck::text() const {
  std::string deck = "SAMPLE\n" + dimensions + '\n';
  for (const std::string* records :
       {&switches, &sizes, &sizeModifications, &top, &rock, &rockModifications, &shale,
        &faceModifications, &saturationTable, &bubblePoint, &oilTable, &waterTable, &gasTable,
        &densities, &initialState, &prints, &limits, &solver, &periods}) {
    if (records != &shale || !shale.empty()) deck += "HEADER\n" + *records + '\n';
  }
  return deck;
}

Simulated readOnly(const std::string& deckText) {
  RecordReader deck = readerOf(deckText);
  return readGroups(deck);
}

InPlace initialFluids(const std::string& deckText) {
  Simulated run = readOnly(deckText);
  Simulation& s = *run.simulation;
  return initialFluidVolumes(s.reservoir, s.state, s.control, s.properties, run.out);
}

Simulated simulateText(const std::string& deckText) {
  RecordReader deck = readerOf(deckText);
  Simulated run = readGroups(deck);
  runTimeLoop({deck, run.out, run.summary, run.console}, *run.simulation);
  return run;
}

std::string refusalOf(const SampleDeck& deck) {
  return fatalErrorOf([&] { simulate(deck); });
}

std::string placeOf(const SampleDeck& deck, const std::string& line) {
  const Lines lines = splitLines(deck.text());
  if (std::ranges::count(lines, line) != 1) throw std::runtime_error("not exactly one " + line);
  return concat("T.DAT, line ", std::ranges::find(lines, line) - lines.begin() + 1);
}

Outcome runDeckFile(const std::string& name) {
  return runWithKeys(runSimulator, "\n" + name + "\n\nY\n");
}

std::string exampleFile(const std::string& name) {
  return readFile(KELPO_SOURCE_DIR "/examples/" + name);
}

std::string preparedDeck(const std::string& layout) {
  const ScratchFolder folder;
  runWithKeys(runDeckTool, keystrokes(layout));
  return readFile("FIELD.DAT");
}

std::vector<float> valuesOf(const BlockArray& array) {
  std::vector<float> values;
  for (const Block b : array.shape()) values.push_back(array(b));
  return values;
}

std::vector<double> numbersOn(const std::string& line) {
  std::istringstream stream(line);
  return {std::istream_iterator<double>(stream), {}};
}

}  // namespace kelpo::test
