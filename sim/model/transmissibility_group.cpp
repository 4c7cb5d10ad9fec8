// The transmissibility group:
//
//   header card / ISHOPT / NSHALE / barriers              only when SHALE = 1
//   header card / NTXMOD NTYMOD NTZMOD IPRMOD / I J K value ...

#include "sim/model/array_input.h"
#include "sim/model/deck_groups.h"
#include "sim/model/units.h"
#include "support/failure.h"

namespace kelpo {
namespace {

constexpr PerAxis<const char*> kNames{"TX", "TY", "TZ"};

// Called where a divisor comes out as zero, so that the run ends with the axis and block named
// instead of dividing by it.
[[noreturn]] void refuseSizes(Block b, Axis axis) {
  throw FatalError(
      concat(kNames[axis], " has no value: the block and its neighbours need positive ",
             "sizes and permeabilities that are not negative"),
      concat("block ", b));
}

/// The block's size over the mean distance to its two neighbours; 1 at the ends of a line.
float spacingFactor(const BlockArray& size, Block b, Axis axis) {
  // This test must come first, since an end block lacks a neighbour on at least one side and the
  // sum below reads both.
  if (b[axis] == 1 || b[axis] == size.shape()[axis]) return 1;
  const float span = 2 * size(b) + size(b.moved(axis, 1)) + size(b.moved(axis, -1));
  if (span == 0) refuseSizes(b, axis);
  // Equal sizes give 1. A block of 200 ft between two of 100 ft gives 800 / 600, or about 1.33.
  return 4 * size(b) / span;
}

// Fills the products and face values along one axis in a single pass. It relies on the grid
// visiting the lower neighbour before the block itself, because the face needs the products of
// both.
void computeAcross(Axis axis, const Geometry& geometry, const Rock& rock,
                   Transmissibilities& transmissibilities) {
  const BlockArray& size = geometry.size(axis);
  // Width and height are the two axes across the flow: Y and Z for X, X and Z for Y, X and Y for
  // Z.
  const BlockArray& width = geometry.size(axis == X ? Y : X);
  const BlockArray& height = geometry.size(axis == Z ? Y : Z);
  BlockArray& A = transmissibilities.product(axis);
  for (const Block b : geometry.grid) {
    A(b) = spacingFactor(size, b, axis) * rock.permeability(axis)(b) * width(b) * height(b);
    // A face is stored under the block on its higher-index side, so the first block of a line has
    // no inner face to compute.
    if (b[axis] == 1) continue;
    const Block before = b.moved(axis, -1);
    if (A(before) == 0 || A(b) == 0) continue;  // The face stays closed.
    // The two half blocks in series.
    const float divisor = size(before) * A(b) + size(b) * A(before);
    // In a line of just two blocks, both of size zero, the end factor of 1 can leave both products
    // nonzero while this sum is zero.
    if (divisor == 0) refuseSizes(b, axis);
    // Two blocks of 100 ft with products of 1000 give 0.012656 * 1000000 / 200000 = 0.06328.
    transmissibilities.across(axis)(b) = kTransmissibilityFactor * A(before) * A(b) / divisor;
  }
}

// Both ends of the range are accepted. Callers test an index before using it to write into the
// face array.
void checkShaleIndex(const RecordReader& deck, std::string_view name, int index, int last) {
  if (index < 1 || index > last) {
    deck.refuse("the shale barrier lies outside the grid: ", name, " is ", index,
                " and must be from 1 to ", last);
  }
}

/// Closes the faces on top of layer KSH in column I of every row.
void closeColumn(int I, int KSH, FaceArray& TZ) {
  for (int J = 1; J <= TZ.shape().NY; ++J) TZ(I, J, KSH) = 0;
}

// A barrier of this form covers the whole layer, so its record needs no list of columns.
void readShaleLayer(RecordReader& deck, FaceArray& TZ) {
  int KSH = 0;
  deck.read("the shale layer record (KSH)", KSH);
  checkShaleIndex(deck, "KSH", KSH, TZ.shape().NZ);
  for (int I = 1; I <= TZ.shape().NX; ++I) closeColumn(I, KSH, TZ);
}

// One layer record is followed by NISH column records, and all of those columns are closed at the
// same KSH.
void readShaleColumns(RecordReader& deck, FaceArray& TZ) {
  int KSH = 0;
  int NISH = 0;
  deck.read("the shale layer record (KSH NISH)", KSH, NISH);
  // With no columns to close, KSH is not used, so a record of 0 0 is accepted as an empty barrier.
  if (NISH > 0) checkShaleIndex(deck, "KSH", KSH, TZ.shape().NZ);
  for (int n = 0; n < NISH; ++n) {
    int ISH = 0;
    deck.read("the shale column record (ISH)", ISH);
    checkShaleIndex(deck, "ISH", ISH, TZ.shape().NX);
    closeColumn(ISH, KSH, TZ);
  }
}

void SHALE(RecordReader& deck, FaceArray& TZ) {
  routine("SHALE", [&] {
    int ISHOPT = 0;
    int NSHALE = 0;
    readHeaderCard(deck, "the shale group");
    deck.read("the shale option record (ISHOPT)", ISHOPT);
    deck.read("the shale count record (NSHALE)", NSHALE);
    // Only an ISHOPT of 1 selects whole layers; any other value selects listed columns. Barriers
    // may overlap, since closing a face again just stores zero again.
    const auto readBarrier = ISHOPT == 1 ? readShaleLayer : readShaleColumns;
    for (int n = 0; n < NSHALE; ++n) readBarrier(deck, TZ);
  });
}

// The constant and list lines stay empty because TRAN1 uses this description only to read
// modifications and to print the distribution.
EchoedArray faceArray(Transmissibilities& transmissibilities, Axis axis) {
  const std::string label = concat("**********TRANSMISSIBILITY (", kNames[axis], ")");
  return {.array = transmissibilities.across(axis),
          .name = kNames[axis],
          .constantLine = {},
          .listLine = {},
          .distributionHeading = "(/,/,T15,'" + label + " DISTRIBUTION**********',/)",
          .rowLayout = "(1X,20F6.1)",
          .modificationHeading = "(/,/,T15,'" + label + " NODE MODIFICATIONS**********')"};
}

}  // namespace

// Computes all faces from geometry and rock, then applies the shale barriers, then the
// modifications. That order matters: computing later would reopen faces the barriers closed, and
// modifications come last so that they can act on a closed face too.
void TRAN1(RecordReader& deck, LineWriter& out, const RunSwitches& switches,
           const Geometry& geometry, const Rock& rock, Transmissibilities& transmissibilities) {
  routine("TRAN1", [&] {
    for (const Axis axis : kAxes) computeAcross(axis, geometry, rock, transmissibilities);
    checkArithmetic();  // here, so that a fault is not laid to a line read later
    if (switches.SHALE == 1) SHALE(deck, transmissibilities.TZ);

    PerAxis<int> counts{};
    int IPRMOD = 0;
    readHeaderCard(deck, "the transmissibility-modification counts");
    deck.read("the transmissibility-modification counts (NTXMOD NTYMOD NTZMOD IPRMOD)", counts,
              IPRMOD);
    // One record gives the counts for all three axes, and their data then follow in axis order.
    // Each array is printed after its own modifications, so the listing shows the values the run
    // will use.
    for (const Axis axis : kAxes) {
      const EchoedArray faces = faceArray(transmissibilities, axis);
      faces.readModifications(deck, out, counts[axis]);
      if (IPRMOD == 1) faces.writeDistribution(out, geometry.grid);
    }
  });
}

void writeTransmissibilityTable(LineWriter& out, const Transmissibilities& transmissibilities) {
  // The names bind by position, so they must follow the order in which Transmissibilities declares
  // its members; reordering those would put values under the wrong headings.
  const auto& [grid, A1, A2, A3, TX, TY, TZ] = transmissibilities;
  out.write(
      "(/,/,1X,'    I    J    K        A1            A2      ',"
      "'      A3            TX            TY            TZ',/)");
  // Each row shows the faces on the lower-index sides of its block, so the outer faces beyond the
  // last blocks are not listed.
  for (const Block b : grid) {
    out.write("(1X,3I5,6F15.3)", b.I, b.J, b.K, A1(b), A2(b), A3(b), TX(b), TY(b), TZ(b));
  }
}

}  // namespace kelpo
