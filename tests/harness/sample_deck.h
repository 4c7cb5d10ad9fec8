// A deck with round numbers, so that what the simulator makes of it can be worked out by hand.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "sim/driver/simulation.h"
#include "tests/harness/harness.h"

namespace kelpo::test {

/// Each field holds the records after one header card. As it stands: two blocks of 100 x 100 x 10
/// ft with a pore volume of 20000 ft3 each, no wells, and one step of one day. Each relative
/// permeability equals its saturation. At the initial 2000 psi:
///
///            saturation  viscosity  mobility  volume factor  dissolved gas
///   oil      0.8         2          0.4       1.2            500 SCF/STB = 89.045 SCF/ft3
///   water    0.2         1          0.2       1              0
///   gas      0           0.02       0         0.005
///
/// and the total compressibility is 0.8 * 5E-5 / 1.2 + 1E-5 = 4.3333E-5 per psi.
struct SampleDeck {
  std::string dimensions = "2 1 1";
  std::string switches = "0 0 0 1";
  std::string sizes = "-1 -1 -1\n100\n100\n10";
  std::string sizeModifications = "0 0 0 0";
  std::string top = "0\n1000";
  std::string rock = "-1 -1 -1 -1\n.2\n100\n100\n10";
  std::string rockModifications = "0 0 0 0 0";
  std::string shale{};  ///< with its header card only when it is not empty
  std::string faceModifications = "0 0 0 0";
  std::string saturationTable = "0 0 0 0 0 0\n1.1 1.1 1.1 1.1 0 0";
  std::string bubblePoint = "1000 0 -5E-5 0 5000 1";
  std::string oilTable = "0 2 1 0\n1000 2 1.25 500\n5000 2 1.5 2500";
  std::string waterTable = "0 1 1 0\n5000 1 1 0";
  std::string gasTable =
      "0 .02 .02 1E-5\n1000 .02 .01 1E-5\n2000 .02 .005 1E-5\n5000 .02 .002 1E-5";
  std::string densities = "50 62.4 .05";
  std::string initialState = "2 0\n20*2000\n.8 .2 0";
  std::string prints = "0 0 0 0 0";
  std::string limits = "1 1.2 .5 1000 1000 1E6 0 10000";
  std::string solver = "500 1 .001 0 1 10000";
  std::string periods = "0 1000 0 0 0 0 0 0 0\n1 .01 10 0 0 0";

  /// Gives the deck one long period with a well report and this well section, counts first.
  SampleDeck& withWells(const std::string& section);

  std::string text() const;
};

/// A run in memory, and what it wrote.
struct Simulated {
  std::unique_ptr<Simulation> simulation;
  LineBuffer out, summary, console;

  const Simulation* operator->() const { return simulation.get(); }
};

/// Reads the deck up to its first period.
Simulated readOnly(const std::string& deckText);

/// The fluids in place before the first step.
InPlace initialFluids(const std::string& deckText);

Simulated simulateText(const std::string& deckText);
inline Simulated simulate(const SampleDeck& deck) { return simulateText(deck.text()); }

/// The fatal error that ends a run of the deck.
std::string refusalOf(const SampleDeck& deck);

/// "T.DAT, line N" for the one line of the deck that reads `line`.
std::string placeOf(const SampleDeck& deck, const std::string& line);

/// KELPOQRN on the deck `name` in the working folder, with the default output name.
Outcome runDeckFile(const std::string& name);

std::string exampleFile(const std::string& name);

/// The deck that KELPOED writes for keystrokes(layout).
std::string preparedDeck(const std::string& layout);

/// The values of an array in storage order.
std::vector<float> valuesOf(const BlockArray& array);

/// The numbers on a line, as far as it holds numbers.
std::vector<double> numbersOn(const std::string& line);

/// Matches a text that has these lines one after the other.
inline auto HasLines(const Lines& lines) { return ::testing::HasSubstr('\n' + joinLines(lines)); }
inline std::string textOf(const LineBuffer& buffer) { return '\n' + joinLines(buffer.lines); }

/// `text` starting in `column`.
inline std::string at(int column, const std::string& text) {
  return std::string(column - 1, ' ') + text;
}

inline auto AreNear(const std::vector<float>& values, float tolerance) {
  return ::testing::Pointwise(::testing::FloatNear(tolerance), values);
}

}  // namespace kelpo::test
