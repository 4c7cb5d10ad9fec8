// The grid group:
//
//   title card
//   NX NY NZ
//   header card / SO SHALE RESTART DT
//   header card / SO code card / SOVAL                    only when SO = 1
//   header card / DXOPT DYOPT DZOPT / DX, DY and DZ data
//   header card / NDXMOD NDYMOD NDZMOD IPRMOD / I J K value ...
//   header card / ELOPT / top-of-sand data

#include "sim/model/array_input.h"
#include "sim/model/block_output.h"
#include "sim/model/deck_groups.h"
#include "support/failure.h"

namespace kelpo {
namespace {

constexpr const char* kValueRow = "(1X,20F6.0)";

// The order X, Y, Z lets callers pick an entry by Axis. Each entry refers to an array inside
// `geometry`, which must outlive the result.
PerAxis<EchoedArray> sizeArrays(Geometry& geometry) {
  const auto describe = [](BlockArray& array, const std::string& name, const std::string& word,
                           const std::string& slice, const std::string& headingEnd) {
    const std::string label = "GRID BLOCK " + word + " (" + name + ")";
    return EchoedArray{array,
                       name,
                       "(T15,'" + label + " IS INITIALLY SET AT',F10.4,' FOR ALL NODES',/,/)",
                       "(T15,'GRID SIZE (" + name + ") IN " + slice +
                           "',I5,' IS INITIALLY SET AT',F8.2,' FOR ALL NODES',/)",
                       "(/,/,T15,'********" + label + " " + headingEnd + "',/)",
                       kValueRow,
                       "(/,/,T15,'********" + label + " NODE MODIFICATIONS**********')"};
  };
  return {describe(geometry.DX, "DX", "LENGTH", "COLUMN", "DISTRIBUTION********"),
          describe(geometry.DY, "DY", "WIDTH ", "ROW   ", "DISTRIBUTIO*****"),
          describe(geometry.DZ, "DZ", "DEPTH ", "LAYER ", "DISTRIBUTION********")};
}

void GRINT(RecordReader& deck, SoOptions& options) {
  routine("GRINT", [&] {
    readHeaderCard(deck, "the SO group");
    options.SOCODE = fitted(deck.readLine("the SO code card"), 2);
    deck.read("the SO value record (SOVAL)", options.SOVAL);
  });
}

/// The table of DY gives layer 1 column by column, and that layer is echoed as it is given.
void readWidthTable(RecordReader& deck, LineWriter& out, const EchoedArray& DY) {
  const GridDims grid = DY.array.shape();
  out.write(DY.distributionHeading);
  writeLayerHeading(out, 1);
  // Each list runs along J for one I. With NX = 3 and NY = 2, layer 1 is read and echoed as three
  // lines of two values, while the layers below are printed as two lines of three.
  std::vector<float> column(grid.NY);
  for (int I = 1; I <= grid.NX; ++I) {
    deck.read(concat("the DY value list of column ", I), column);
    for (int J = 1; J <= grid.NY; ++J) DY.array(I, J, 1) = column[J - 1];
    out.write(DY.rowLayout, column);
  }
  // The table holds one layer only, so its widths are copied down before the other layers are
  // printed.
  for (const Block b : grid) DY.array(b) = DY.array(b.I, b.J, 1);
  writeLayers(out, DY.rowLayout, DY.array, grid, 2);
}

void readSizes(RecordReader& deck, LineWriter& out, Geometry& geometry) {
  const PerAxis<EchoedArray> sizes = sizeArrays(geometry);
  PerAxis<int> options{};
  readHeaderCard(deck, "the size options");
  deck.read("the size-options record (DXOPT DYOPT DZOPT)", options);
  for (const Axis axis : kAxes) {
    if (options[axis] < 0) {
      sizes[axis].readConstant(deck, out);
    } else if (options[axis] == 0) {
      sizes[axis].readList(deck, out, axis);
    } else if (axis == Y) {
      readWidthTable(deck, out, sizes[Y]);
    } else {
      // A DX table gives one layer, which readTable repeats downward; a DZ table gives every
      // layer. With NY = 4 and NZ = 3 that is 4 lists for DX and 12 for DZ.
      sizes[axis].readTable(deck, out, geometry.grid.NY, axis == X ? 1 : geometry.grid.NZ);
    }
    out.write(kSpacer);
  }
  // This comes after the repeats, so a change to a block in layer 1 stays in that block and does
  // not spread to the layers below.
  readModificationGroup(deck, out, "the size-modification counts (NDXMOD NDYMOD NDZMOD IPRMOD)",
                        sizes);
}

/// The depth of the top of the sand in each column, ft.
BlockArray readTopOfSand(RecordReader& deck, GridDims grid) {
  BlockArray TOPD({grid.NX, grid.NY, 1});
  int ELOPT = 0;
  readHeaderCard(deck, "the top-of-sand option");
  deck.read("the top-of-sand option (ELOPT)", ELOPT);
  if (ELOPT == 1) {
    readRows(deck, "TOPD", TOPD);
  } else {
    float DEPC = 0;
    deck.read("the top-of-sand depth (DEPC)", DEPC);
    TOPD.fill(DEPC);
  }
  return TOPD;
}

// The running sum in THICK relies on the grid range giving K slowest, so that the layers above a
// block are already added. With a top at 5000 and DZ of 10 then 20, the midpoints are 5005 and 20
// * 0.5 + 10 + 5000 = 5020. The results are depths and grow downward.
void setMidpointDepths(const BlockArray& TOPD, Geometry& geometry) {
  BlockArray THICK(TOPD.shape());  // of the layers above, ft
  for (const Block b : geometry.grid) {
    const Block column{b.I, b.J, 1};
    geometry.ELEV(b) = (geometry.DZ(b) * 0.5F + THICK(column)) + TOPD(column);
    THICK(column) += geometry.DZ(b);
  }
}

}  // namespace

DeckHead readDeckHead(RecordReader& deck) {
  DeckHead head;
  head.TITLE = deck.readLine("the title card");
  deck.read("the dimensions record (NX NY NZ)", head.grid.NX, head.grid.NY, head.grid.NZ);
  return head;
}

void writeTitleBox(LineWriter& out, std::string_view TITLE) {
  // The border runs from column 24 to column 105, which leaves columns 25 to 104 for the 80
  // characters of the title.
  out.write(
      "(T24,82('*'),/,T24,'*',T105,'*',/,T24,'*',A80,T105,'*',/,"
      "T24,'*',T105,'*',/,T24,82('*'),/,/)",
      TITLE);
}

void GRID1(RecordReader& deck, LineWriter& out, RunSwitches& switches, SoOptions& soOptions,
           Geometry& geometry) {
  routine("GRID1", [&] {
    // The head is read here for its title and to move the deck on to the run switches. The
    // dimensions it returns are dropped, since the arrays of `geometry` must have been shaped by
    // them already.
    writeTitleBox(out, readDeckHead(deck).TITLE);
    readHeaderCard(deck, "the run switches");
    deck.read("the run-switches record (SO SHALE RESTART DT)", switches.SO, switches.SHALE,
              switches.RESTART, switches.DT);
    if (switches.SO == 1) GRINT(deck, soOptions);
    readSizes(deck, out, geometry);
    // The midpoints need the final DZ, so the sizes and their modifications have to be read first.
    setMidpointDepths(readTopOfSand(deck, geometry.grid), geometry);
    out.write("(/,/,T15,'********** NODE MIDPOINT ELEVATIONS **********',/)");
    writeLayers(out, kValueRow, geometry.ELEV, geometry.grid);
  });
}

}  // namespace kelpo
