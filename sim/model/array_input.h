// The few shapes in which a deck gives the values of an array.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/model/grid.h"
#include "support/layout.h"
#include "support/record_reader.h"

namespace kelpo {

/// Reads the header card that stands before `subject`. Its text means nothing to the simulator.
std::string readHeaderCard(RecordReader& deck, std::string_view subject);

/// Reads one value list with a value for each index along `axis`, and gives every block the value
/// of its index. Returns the list.
std::vector<float> readListAlong(RecordReader& deck, std::string_view name, Axis axis,
                                 BlockArray& array);

/// Reads one value list along I for each row of each layer.
void readRows(RecordReader& deck, std::string_view name, BlockArray& array);

/// An array of the grid, rock or transmissibility group, with the layouts that echo it.
struct EchoedArray {
  BlockArray& array;
  std::string name;
  std::string constantLine;  ///< takes the value
  std::string listLine;      ///< takes an index and its value
  std::string distributionHeading;
  std::string rowLayout;
  std::string modificationHeading;

  /// One value for every block.
  void readConstant(RecordReader& deck, LineWriter& out) const;

  /// One value for each index along `axis`.
  void readList(RecordReader& deck, LineWriter& out, Axis axis) const;

  /// One value list along I for each row up to `lastJ` of each layer up to `lastK`. Later rows and
  /// layers repeat the last one given.
  void readTable(RecordReader& deck, LineWriter& out, int lastJ, int lastK) const;

  /// `count` records I J K value. A negative count reads none but still writes the headings.
  void readModifications(RecordReader& deck, LineWriter& out, int count) const;

  void writeDistribution(LineWriter& out, GridDims grid) const;
};

/// Reads a header card, a modification count for each array and IPRMOD, then the modifications.
/// With IPRMOD = 1 each array that has any is printed again.
void readModificationGroup(RecordReader& deck, LineWriter& out, std::string_view recordName,
                           std::span<const EchoedArray> arrays);

}  // namespace kelpo
