#include "deckprep/deck_reader.h"

#include <array>

#include "deckprep/correlations.h"
#include "deckprep/deck_rules.h"
#include "deckprep/well_layouts.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// Reads fixed columns of one line after another.
class ColumnReader {
 public:
  ColumnReader(RecordReader& deck, LineWriter& console) : deck_(deck), console_(console) {}

  /// Moves to a line, by its number in a deck with vertical wells.
  const std::string& goTo(int lineNumber) {
    while (deck_.lineNumber() < lineNumber + extraLines_) {
      line_ = deck_.readLine("a line of a deck that KELPOED wrote");
    }
    isLabelled_ = false;
    return line_;
  }

  /// The same for a line on which a value that cannot be read is an "internal read error".
  void goToLabelled(int lineNumber) {
    goTo(lineNumber);
    isLabelled_ = true;
  }

  /// Reads the free-form record that starts on a line.
  template <class... Targets>
  void readRecord(int lineNumber, std::string_view name, Targets&... targets) {
    goTo(lineNumber - 1);
    deck_.read(name, targets...);
    extraLines_ = deck_.lineNumber() - lineNumber;
  }

  /// For a value that the menu cannot change, so that the user hears of it before any editing.
  template <class... Pieces>
  void require(bool holds, const Pieces&... reason) const {
    if (!holds) deck_.refuse(reason...);
  }

  /// All later lines stand one further down.
  void addExtraLine() { ++extraLines_; }

  template <class Number = float>
  Number at(int firstColumn, int lastColumn) const {
    const std::string columns =
        fitted(line_, lastColumn).substr(firstColumns(line_, firstColumn - 1).size());
    if (const auto number = parseNumber<Number>(trimmed(columns))) return *number;
    if (!isLabelled_) {
      deck_.refuse("a deck that KELPOED wrote has a number in columns ", firstColumn, " to ",
                   lastColumn, ", found ", inQuotes(trimmedRight(columns)));
    }
    console_.writeFreeForm("Internal read error, call " + deck_.place());
    throw ProgramStop{kExitFatal};
  }

  /// A fraction, in percent.
  float percentAt(int firstColumn, int lastColumn) const {
    at<float>(firstColumn, lastColumn);  // refuses what would overflow
    return single(at<double>(firstColumn, lastColumn) * 100);
  }

 private:
  RecordReader& deck_;
  LineWriter& console_;
  std::string line_;
  bool isLabelled_ = false;
  int extraLines_ = 0;
};

/// The wells need 11 blocks, and the simulator has room for 800 z-faces.
bool gridSuitsWells(const DeckInputs& in) {
  const auto fitsWells = [](int count) { return count >= 11 && count <= 20; };
  return fitsWells(in.NX) && fitsWells(in.NY) && in.NZ >= 1 && in.NX * in.NY * (in.NZ + 1) <= 800;
}

void readGrid(ColumnReader& line, DeckInputs& in) {
  in.TITLE = fitted(line.goTo(1), kTitleWidth);
  line.goTo(2);
  in.NX = line.at<int>(1, 5);
  in.NY = line.at<int>(6, 10);
  in.NZ = line.at<int>(11, 15);
  line.require(gridSuitsWells(in), "the wells do not suit this grid: make it 11 11 1");
  line.goToLabelled(3);
  in.AREA = line.at(40, 49);
  in.PAY = line.at(56, 61);
  std::array<int, 3> options{};
  line.readRecord(6, "the size-options record (DXOPT DYOPT DZOPT)", options);
  if (options[0] == 0) {  // Only a horizontal well needs a length for each column.
    in.IWELL = 2;
    line.addExtraLine();
  }
  line.goTo(14);
  in.DEPTH = line.at(1, 8);
}

void readRockAndFluids(ColumnReader& line, DeckInputs& in, LineWriter& tables) {
  line.goTo(17);
  in.POR = line.percentAt(1, 8);
  int number = 18;
  for (float* permeability : {&in.PERMX, &in.PERMY, &in.PERMZ}) {
    line.goTo(number++);
    *permeability = line.at(1, 8);
  }
  line.goToLabelled(21);
  in.RHOG = line.at(53, 60);
  in.API = line.at(66, 69);
  in.TEMP = line.at(76, 80);
  line.goToLabelled(38);
  in.PBO = line.at(1, 9);
  in.PMAX = line.at(43, 51);
  // The simulator must find the end of each table in its last row.
  line.require(in.PMAX >= kHighestPressure - 499 && in.PMAX <= kHighestPressure,
               "PMAX does not match the tables: make it ", kHighestPressure);
  for (int row = 39; row <= 69; ++row) tables.writeLine(line.goTo(row));
  line.goTo(74);
  in.PRES = line.at(1, 8);
  line.goTo(75);
  in.SOPCT = line.percentAt(1, 8);
  in.SWPCT = line.percentAt(9, 16);
  in.SGPCT = line.percentAt(17, 24);
}

void readOperation(ColumnReader& line, DeckInputs& in) {
  line.goTo(79);
  in.TMAX = line.at(17, 25);
  line.goToLabelled(82);
  in.IPRIM = line.at<int>(22, 22);
  in.IQTYPE = line.at<int>(31, 31);
  in.WELENGTH = line.at(42, 49);
  in.IPAT = line.at<int>(56, 56);
  in.INJRATE = line.at(66, 73);
  line.require(!in.isHorizontal() || (in.hasRateLimit() && in.WELENGTH > 0),
               "a horizontal well needs an IQTYPE of 1, 2 or 3 and a positive WELENGTH");

  line.goTo(88);
  if (in.hasRateLimit() && !in.isWaterflood()) {
    const auto& records = in.isHorizontal() ? kHorizontalProducer : kVerticalProducer;
    const int before = columnCount(records[in.IQTYPE - 1].before) + (in.isHorizontal() ? 5 : 0);
    in.QMAX = line.at(before + 1, before + kRateField.width);
  }
  line.goTo(89);
  if (!in.isWaterflood()) in.PWF = in.isHorizontal() ? line.at(25, 33) : line.at(9, 16);
}

/// A well as long as the field may have been rounded up on its way through the deck.
void undoRoundingOfLength(DeckInputs& in) {
  if (in.AREA <= 0 || in.WELENGTH > in.SIDE() + 0.1F) return;
  in.WELENGTH = std::min(in.WELENGTH, in.SIDE());
}

/// The temperature that follows from the depth has more decimals than the deck keeps. When the
/// tables show that it was that one, going back to it keeps them as they are.
void undoRoundingOfTemperature(const LineBuffer& tables, DeckInputs& in) {
  DeckInputs unrounded = in;
  unrounded.TEMP = in.temperatureAtDepth();
  if (whyUnwritable(unrounded)) return;
  LineBuffer expected;
  PVT(unrounded, expected);
  if (expected.lines == tables.lines && std::abs(unrounded.TEMP - in.TEMP) < 0.1F) in = unrounded;
}

}  // namespace

DeckInputs RDFILE(RecordReader& deck, LineWriter& console) {
  return routine("RDFILE", [&] {
    ColumnReader line(deck, console);
    DeckInputs in;
    readGrid(line, in);
    LineBuffer tables;
    readRockAndFluids(line, in, tables);
    readOperation(line, in);
    undoRoundingOfLength(in);
    undoRoundingOfTemperature(tables, in);
    return in;
  });
}

}  // namespace kelpo
