/*
 * Fills arrays from the deck with a constant, a list along one axis or a list for each row, and
 * echoes what was stored. The number of values asked for comes from the array's own shape, so a
 * single-layer array needs no code of its own. EchoedArray holds a reference, which is why its
 * const methods can change the caller's array. Modifications overwrite single blocks, so they
 * belong after the array has been filled.
 */
#include "sim/model/array_input.h"

#include <algorithm>

#include "sim/model/block_output.h"

namespace kelpo {
namespace {

void readRow(RecordReader& deck, std::string_view name, int J, int K, BlockArray& array) {
  deck.read(concat("the ", name, " value list of row ", J, " in layer ", K), array.row(J, K));
}

}  // namespace

std::string readHeaderCard(RecordReader& deck, std::string_view subject) {
  return deck.readLine(concat("the header card before ", subject));
}

std::vector<float> readListAlong(RecordReader& deck, std::string_view name, Axis axis,
                                 BlockArray& array) {
  std::vector<float> list(array.shape()[axis]);
  deck.read(concat("the ", name, " value list"), list);
  // Block indices count from 1 and the list from 0: along Z, the list 10 20 30 gives 20 to every
  // block with K = 2.
  for (const Block b : array.shape()) array(b) = list[b[axis] - 1];
  return list;
}

void readRows(RecordReader& deck, std::string_view name, BlockArray& array) {
  for (int K = 1; K <= array.shape().NZ; ++K) {
    for (int J = 1; J <= array.shape().NY; ++J) readRow(deck, name, J, K, array);
  }
}

void EchoedArray::readConstant(RecordReader& deck, LineWriter& out) const {
  float value = 0;
  deck.read(concat("the ", name, " constant"), value);
  array.fill(value);
  out.write(kSpacer);
  out.write(constantLine, value);
}

void EchoedArray::readList(RecordReader& deck, LineWriter& out, Axis axis) const {
  int index = 0;
  for (const float value : readListAlong(deck, name, axis, array)) {
    out.write(listLine, ++index, value);
  }
}

void EchoedArray::readTable(RecordReader& deck, LineWriter& out, int lastJ, int lastK) const {
  out.write(distributionHeading);
  for (int K = 1; K <= array.shape().NZ; ++K) {
    writeLayerHeading(out, K);
    for (int J = 1; J <= array.shape().NY; ++J) {
      if (J <= lastJ && K <= lastK) {
        readRow(deck, name, J, K, array);
      } else {
        // The row to repeat is already filled, because lower J and K come first. With lastJ = NY
        // and lastK = 1, row 3 of layer 2 copies row 3 of layer 1. Both limits must be at least 1.
        const auto source = array.row(std::min(J, lastJ), std::min(K, lastK));
        std::copy(source.begin(), source.end(), array.row(J, K).begin());
      }
      out.write(rowLayout, array.row(J, K));
    }
  }
}

void EchoedArray::readModifications(RecordReader& deck, LineWriter& out, int count) const {
  if (count == 0) return;
  out.write(modificationHeading);
  out.write(concat("(/,T15,'     I    J    K         NEW ", name, " VALUE')"));
  for (int n = 0; n < count; ++n) {
    Block b;
    float value = 0;
    deck.read(concat("the ", name, " modification record (I J K value)"), b.I, b.J, b.K, value);
    // BlockArray does not check its indices, so a bad record has to be caught before the store. A
    // block named twice keeps the last value.
    if (!array.shape().contains(b)) {
      deck.refuse("the modification of ", name, b, " lies outside the grid, where ", name, " has ",
                  array.shape(), " values");
    }
    array(b) = value;
    out.write("(15X,3I5,5X,F14.4)", b.I, b.J, b.K, value);
  }
}

void EchoedArray::writeDistribution(LineWriter& out, GridDims grid) const {
  out.write(distributionHeading);
  writeLayers(out, rowLayout, array, grid);
}

void readModificationGroup(RecordReader& deck, LineWriter& out, std::string_view recordName,
                           std::span<const EchoedArray> arrays) {
  std::vector<int> counts(arrays.size());
  int IPRMOD = 0;
  readHeaderCard(deck, recordName);
  // One record holds a count for each array and then IPRMOD, so three arrays need four numbers.
  // The modifications follow in the order of `arrays`.
  deck.read(recordName, counts, IPRMOD);
  for (std::size_t n = 0; n < arrays.size(); ++n) {
    arrays[n].readModifications(deck, out, counts[n]);
    if (counts[n] != 0 && IPRMOD == 1) arrays[n].writeDistribution(out, arrays[n].array.shape());
  }
}

}  // namespace kelpo
