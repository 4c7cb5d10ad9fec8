// A well section:
//
//   header card / NV NH NS
//   each vertical well:    name card / IVW JVW KVW NNODE IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC /
//                          PID BHFP for each layer
//   each horizontal well:  name card / NNODE IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC QDIST /
//                          INODE JNODE KNODE PID BHFP for each node
//   each slant well:       see slant_section.cpp

#include "sim/wells/well_section.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "sim/model/array_input.h"
#include "support/failure.h"

namespace kelpo {
namespace {

// Heads the lines of echoCompletion, whose order of values must match it.
constexpr std::string_view kColumnHeading =
    "(T2,'   NODE   ',3X,'  OIL(STBD)',3X,'WATER(STBD)',3X,'GAS(MCFD)',3X,'TOTAL(RBD)',3X,"
    "'BHFP(PSIA)',3X,'PID')";

/// Null for a code that has no description.
const char* describeType(int IWTYPE) {
  // Codes outside the table, such as 0 or 4, can still be in force: Well::control and Well::role
  // give them a behaviour, so a missing description does not mean an idle well.
  constexpr std::array<std::pair<int, const char*>, 9> kTypes{{
      {1, "A RATE SPECIFIED PRODUCING WELL"},
      {2, "A RATE SPECIFIED WATER INJECTION WELL"},
      {3, "A RATE SPECIFIED GAS INJECTION WELL"},
      {-1, "AN EXPLICIT PRESSURE SPECIFIED PRODUCING WELL"},
      {-2, "AN EXPLICIT PRESSURE SPECIFIED WATER INJECTION WELL"},
      {-3, "AN EXPLICIT PRESSURE SPECIFIED GAS INJECTION WELL"},
      {-11, "AN IMPLICIT PRESSURE SPECIFIED PRODUCING WELL"},
      {-12, "AN IMPLICIT PRESSURE SPECIFIED WATER INJECTION WELL"},
      {-13, "AN IMPLICIT PRESSURE SPECIFIED GAS INJECTION WELL"},
  }};
  for (const auto& [code, description] : kTypes) {
    if (code == IWTYPE) return description;
  }
  return nullptr;
}

// The specified rates belong to the whole well and repeat on each of its lines; only the block,
// BHFP and PID differ.
void echoCompletion(LineWriter& out, const Well& well, const Completion& c) {
  out.write("(1X,3I3,3X,F11.2,4F13.2,F10.6)", c.block.I, c.block.J, c.block.K, well.QOSPEC,
            well.QWSPEC, well.QGSPEC, well.QTSPEC, c.BHFP, c.PID);
}

void readVerticalWell(RecordReader& deck, LineWriter& out, GridDims grid, Well& well) {
  const std::string name = readWellName(deck, well);
  Block top;
  int NNODE = 0;
  deck.read("the record of " + name + " (IVW JVW KVW NNODE IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC)",
            top.I, top.J, top.K, NNODE, well.IWTYPE, well.QOSPEC, well.QWSPEC, well.QGSPEC,
            well.QTSPEC);
  // The vertical record has no QDIST. The slot may hold the value of a horizontal well from an
  // earlier section, which would give this well one flowing pressure, so it is cleared.
  well.QDIST = 0;
  requireInGrid(deck, name, top, grid);
  // readWellName has already set the count to zero, so the well stays without completions and no
  // layer records are expected.
  if (NNODE <= 0) return;
  // The lowest layer is KVW + NNODE - 1. With 10 layers in the grid, a well from layer 8 can have
  // at most 3.
  if (NNODE > grid.NZ - top.K + 1) {
    deck.refuse(name, " has ", NNODE, " layers from layer ", top.K,
                " and so reaches outside the grid of ", grid, " blocks");
  }
  // Both fields must be set before the loop, because completions() cuts its span from them. A well
  // with 2 layers from layer 3 uses slots 2 and 3, so a layer keeps its cumulatives when the well
  // is later read with another top.
  well.firstSlot = top.K - 1;
  well.NNODE = NNODE;
  int K = top.K;
  for (Completion& layer : well.completions()) {
    // Only the block, PID and BHFP are replaced; the cumulatives in the slot stay.
    layer.block = {top.I, top.J, K++};
    deck.read("a layer record of " + name + " (PID BHFP)", layer.PID, layer.BHFP);
    echoCompletion(out, well, layer);
  }
}

// Works in two passes, since the table is echoed while the cards are read and the descriptions
// must come below all of it.
void readVerticalWells(RecordReader& deck, LineWriter& out, GridDims grid, std::span<Well> wells) {
  out.write(
      "(/,/,T15,'RESERVOIR CONTAINS THE FOLLOWING RATE NODES          (FOR VERTICAL WELLS)',/)");
  out.write(kColumnHeading);
  for (Well& well : wells) readVerticalWell(deck, out, grid, well);
  out.write("(/)");
  for (const Well& well : wells) {
    const char* type = describeType(well.IWTYPE);
    if (type == nullptr) continue;
    for (const Completion& c : well.completions()) {
      // The description becomes part of a quoted literal in the format, so it must not contain an
      // apostrophe.
      out.write(concat("(T15,'BLOCK ',3I3,' CONTAINS ", type, "')"), c.block.I, c.block.J,
                c.block.K);
    }
  }
}

void readHorizontalWell(RecordReader& deck, LineWriter& out, GridDims grid, Well& well) {
  const std::string name = readWellName(deck, well);
  int NNODE = 0;
  deck.read("the record of " + name + " (NNODE IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC QDIST)", NNODE,
            well.IWTYPE, well.QOSPEC, well.QWSPEC, well.QGSPEC, well.QTSPEC, well.QDIST);
  // Must come before the count is stored, or completions() would reach past the end of the slots.
  if (NNODE > kMaxCompletions) {
    deck.refuse(name, " has ", NNODE, " nodes; there is room for ", kMaxCompletions);
  }
  // A negative count would make an invalid span; as zero it reads no node records.
  well.NNODE = std::max(NNODE, 0);
  for (Completion& node : well.completions()) {
    deck.read("a node record of " + name + " (INODE JNODE KNODE PID BHFP)", node.block.I,
              node.block.J, node.block.K, node.PID, node.BHFP);
    // Checked straight after its record, because a refusal concerns the line read last.
    requireInGrid(deck, name, node.block, grid);
    echoCompletion(out, well, node);
  }
}

void NODESH(RecordReader& deck, LineWriter& out, GridDims grid, std::span<Well> wells) {
  routine("NODESH", [&] {
    out.write(
        "(/,/,T15,'RESERVOIR CONTAINS FOLLOWING RATE NODES              ',"
        "'(FOR HORIZONTAL OR SLANT WELLS) ',/)");
    out.write(kColumnHeading);
    for (Well& well : wells) readHorizontalWell(deck, out, grid, well);
    out.write("(/)");
    for (const Well& well : wells) {
      // A code without a description loses only this line; the blocks of the well are still
      // listed.
      if (const char* type = describeType(well.IWTYPE)) {
        out.write(concat("(T10,'HORIZONTAL OR SLANT WELL ',A5,' IS ", type, " WHICH CONTAINS:')"),
                  well.WELLID);
      }
      for (const Completion& c : well.completions()) {
        out.write("(T15,'BLOCK ',3I3)", c.block.I, c.block.J, c.block.K);
      }
    }
  });
}

}  // namespace

std::string readWellName(RecordReader& deck, Well& well) {
  // The slots are not cleared, which is what lets cumulatives carry over. The specified rates also
  // stay until the caller reads its own record.
  well.WELLID = firstColumns(deck.readLine("a well-name card"), 5);
  well.firstSlot = 0;
  well.NNODE = 0;
  return "well " + inQuotes(trimmedRight(well.WELLID));
}

void requireInGrid(const RecordReader& deck, const std::string& wellName, Block block,
                   GridDims grid) {
  if (!grid.contains(block)) {
    deck.refuse("block ", block, " of ", wellName, " lies outside the grid of ", grid, " blocks");
  }
}

// The counts come first, because the spans for each kind are cut from them. With NV 3, NH 2 and NS
// 1, the vertical wells take slots 0 to 2, the horizontal ones 3 and 4, and the slant well 5. The
// kinds are then read in the order in which the deck holds them.
void NODES(RecordReader& deck, LineWriter& out, const Reservoir& reservoir, const BlockArray& PN,
           WellTables& wells) {
  routine("NODES", [&] {
    int NV = 0;
    int NH = 0;
    int NS = 0;
    readHeaderCard(deck, "the well counts");
    deck.read("the well-counts record (NV NH NS)", NV, NH, NS);
    // A negative count writes the headings of its kind and reads no wells.
    wells.NV = std::max(NV, 0);
    wells.NH = std::max(NH, 0);
    wells.NS = std::max(NS, 0);
    // Summed in 64 bits, since three large counts from the deck could overflow an int and slip
    // past the limit.
    const std::int64_t total = std::int64_t{wells.NV} + wells.NH + wells.NS;
    if (total > kMaxWells) {
      deck.refuse("the well section has ", total, " wells; there is room for ", kMaxWells);
    }
    if (NV != 0) readVerticalWells(deck, out, reservoir.grid, wells.vertical());
    if (NH != 0) NODESH(deck, out, reservoir.grid, wells.horizontal());
    if (NS != 0) SLANT(deck, out, reservoir, PN, wells.slant());
  });
}

}  // namespace kelpo
