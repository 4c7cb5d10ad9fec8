// The records of a slant well:
//
//   name card
//   IOPT IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC QDIST
//   I1 J1 K1 WLEN ANGV ANGH IL JL KL       when IOPT = 1
//   I1 J1 K1 I2 J2 K2 IL JL KL             otherwise
//   RW SKIN BHFP IGRAV

#include <algorithm>

#include "sim/model/table_lookup.h"
#include "sim/wells/slant_productivity.h"
#include "sim/wells/slant_trajectory.h"
#include "sim/wells/well_section.h"
#include "support/failure.h"

namespace kelpo {
namespace {

/// The trajectory record.
struct Course {
  Trajectory trajectory;
  Block limit;  ///< nodes are laid from this block on
};

Course readCourse(RecordReader& deck, const std::string& name, int IOPT, const Geometry& geometry) {
  Course course;
  auto& [trajectory, limit] = course;
  Block& start = trajectory.start;
  if (IOPT == 1) {
    deck.read("the trajectory of " + name + " (I1 J1 K1 WLEN ANGV ANGH IL JL KL)", start.I, start.J,
              start.K, trajectory.WLEN, trajectory.ANGV, trajectory.ANGH, limit.I, limit.J,
              limit.K);
    requireInGrid(deck, name, start, geometry.grid);
    if (trajectory.WLEN < 0) deck.refuse(name, " has the negative length ", trajectory.WLEN);
  } else {
    Block end;
    deck.read("the trajectory of " + name + " (I1 J1 K1 I2 J2 K2 IL JL KL)", start.I, start.J,
              start.K, end.I, end.J, end.K, limit.I, limit.J, limit.K);
    requireInGrid(deck, name, start, geometry.grid);
    requireInGrid(deck, name, end, geometry.grid);
    trajectory = trajectoryBetween(start, end, geometry);
  }
  return course;
}

/// The pressure at `depth` in the vertical column of blocks through `block`.
float columnPressure(Block block, float depth, const BlockArray& ELEV, const BlockArray& PN) {
  const int NZ = ELEV.shape().NZ;
  Column ZCOL{};
  Column PCOL{};
  for (int K = 1; K <= NZ; ++K) {
    ZCOL[K - 1] = ELEV(block.I, block.J, K);
    PCOL[K - 1] = PN(block.I, block.J, K);
  }
  return INTERP(ZCOL, PCOL, NZ, depth);
}

Completion& addNode(Well& well, Block block) {
  if (well.NNODE == kMaxCompletions) {
    throw FatalError(concat("there is room for ", kMaxCompletions, " nodes, and block ", block,
                            " would be one more"));
  }
  Completion& node = well.slots[well.NNODE++];
  node.block = block;
  return node;
}

void readSlantWell(RecordReader& deck, LineWriter& out, const Reservoir& reservoir,
                   const BlockArray& PN, Well& well) {
  const std::string name = readWellName(deck, well);
  const auto placeOfLine = [&] { return deck.place() + ", " + name; };
  const auto isSingle = [&](Axis axis) { return reservoir.grid[axis] == 1; };
  if (std::count_if(kAxes.begin(), kAxes.end(), isSingle) > 1) {
    deck.refuse("slant ", name, " needs a grid with at least two dimensions above 1, not ",
                reservoir.grid);
  }
  int IOPT = 0;
  deck.read("the record of " + name + " (IOPT IWTYPE QOSPEC QWSPEC QGSPEC QTSPEC QDIST)", IOPT,
            well.IWTYPE, well.QOSPEC, well.QWSPEC, well.QGSPEC, well.QTSPEC, well.QDIST);

  Course course;
  locatingErrors(placeOfLine, [&] { course = readCourse(deck, name, IOPT, reservoir.geometry); });
  const std::string placeOfCourse = placeOfLine();

  Wellbore wellbore;
  float BHFP = 0;
  int IGRAV = 0;
  deck.read("the completion record of " + name + " (RW SKIN BHFP IGRAV)", wellbore.RW,
            wellbore.SKIN, BHFP, IGRAV);
  if (wellbore.RW <= 0) deck.refuse(name, " needs a positive radius RW, found ", wellbore.RW);
  wellbore.place = placeOfLine();

  // The pressure read holds at the centre of the start block. Each node has the same drawdown from
  // the pressure that the start block's column has at the node's depth.
  const auto nodePressure = [&](const Segment& segment) {
    if (well.IWTYPE > 0 || IGRAV == 1) return BHFP;
    const BlockArray& ELEV = reservoir.geometry.ELEV;
    const Block start = course.trajectory.start;
    const float DPW = PN(start) - BHFP;
    return columnPressure(start, ELEV(segment.block) + segment.offset[Z], ELEV, PN) - DPW;
  };
  const auto layNode = [&](const Segment& segment) {
    Completion& node = addNode(well, segment.block);
    const NodeProductivity productivity = slantProductivity(segment, wellbore, reservoir);
    node.BHFP = nodePressure(segment);
    node.PID = productivity.PID;
    out.write("(1X,3I3,2X,A5,F8.2,2X,F10.2,4F12.2,F10.4,3F8.3)", node.block.I, node.block.J,
              node.block.K, well.WELLID, segment.SEGLEN, well.QOSPEC, well.QWSPEC, well.QGSPEC,
              well.QTSPEC, node.BHFP, node.PID, productivity.ofProjection);
  };
  locatingErrors(
      [&] { return std::string(placeOfCourse); },
      [&] { walkTrajectory(course.trajectory, course.limit, reservoir.geometry, layNode); });
}

}  // namespace

void SLANT(RecordReader& deck, LineWriter& out, const Reservoir& reservoir, const BlockArray& PN,
           std::span<Well> wells) {
  routine("SLANT", [&] {
    out.write(
        "(/,/,T15,'RESERVOIR CONTAINS FOLLOWING RATE NODES              (FOR SLANT WELLS) ',/)");
    out.write(
        "(T2,'   NODE    WELL   LONG(FT)',2X,' OIL(STBD)',2X,'WATER(STBD)',2X,'GAS(MCFD)',2X,"
        "'TOTAL(RBD)',2X,'BHFP(PSIA)',3X,'PID',5X,'PID-X',3X,'PID-Y',3X,'PID-Z')");
    for (Well& well : wells) readSlantWell(deck, out, reservoir, PN, well);
  });
}

}  // namespace kelpo
