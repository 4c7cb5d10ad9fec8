/*
 * Prints the banner, the maps of the starting state and the step reports through Fortran-style
 * formats. The table kMaps ties each map to its flag, array, heading and number format, and both
 * reports walk it with writeMap. PRTPS brings `changes` up to date before it writes the title box,
 * the summary and the maps that are asked for. Nothing is kept here between reports; what lasts is
 * in the caller's `changes`.
 */
#include "sim/report/step_report.h"

#include "sim/model/block_output.h"
#include "sim/model/units.h"
#include "support/failure.h"

namespace kelpo {
namespace {

// The 69 asterisks from column 30 end in column 98, which is why the right side of the box stands
// at T98. A change of width has to reach every format with that T98.
constexpr std::string_view kBoxTop = "(/,/,T30,69('*'),/,T30,'*',T98,'*',/,T30,'*',T98,'*')";
constexpr std::string_view kBoxBottom = "(T30,'*',T98,'*',/,T30,'*',T98,'*',/,T30,69('*'),/,/,/)";

// Pointers to members name the flag and the array without an object, so one constant table serves
// whatever flags and state a report is given.
struct Map {
  int MapFlags::*wanted;
  BlockArray State::*array;
  std::string_view heading;
  std::string_view rowLayout;
};

// The order here is the order of printing. Pressures get no decimals and saturations three; either
// way 5 blanks and 20 fields of 6 make a line of 125 columns.
constexpr std::array<Map, 5> kMaps{{
    {&MapFlags::IPMAP, &State::P, "(/,/,T15,'***** RESERVOIR PRESSURE DISTRIBUTION *****',/)",
     "(5X,20F6.0)"},
    {&MapFlags::ISOMAP, &State::SOIL, "(/,/,T15,'*********  OIL SATURATION  *********',/)",
     "(5X,20F6.3)"},
    {&MapFlags::ISWMAP, &State::SWAT, "(/,/,T15,'******** WATER SATURATION *********',/)",
     "(5X,20F6.3)"},
    {&MapFlags::ISGMAP, &State::SGAS, "(/,/,T15,'*********  GAS SATURATION  *********',/)",
     "(5X,20F6.3)"},
    {&MapFlags::IPBMAP, &State::PBOT,
     "(/,/,T15,'***** BUBBLE POINT PRESSURE DISTRIBUTION *****',/)", "(5X,20F6.0)"},
}};

void writeMap(LineWriter& out, const Map& map, const State& state) {
  out.write(map.heading);
  writeLayers(out, map.rowLayout, state.*map.array, state.grid);
}

// Supplies the three I3 fields that stand in the brackets of a DPMAX or DSMAX entry.
std::array<int, 3> where(const LargestChange& change) {
  return {change.block.I, change.block.J, change.block.K};
}

void writeStepSummary(LineWriter& out, StepNumber KSTEP, const TimeState& time,
                      const FieldResults& results, const LargestChanges& changes) {
  // These bindings go by the order in which the members are declared, not by name, so reordering
  // either struct would silently print values under the wrong labels.
  const auto& [rates, total, errors] = results;
  const auto& [DPM, DSOM, DSWM, DSGM] = changes;
  out.write(
      "(/,1X,'ELAPSED TIME (DAYS)        =',F9.2,3X,'TIME STEP NUMBER            =',I5,7X,"
      "'TIME STEP SIZE (DAYS)       =',F9.2,/)",
      time.TIME, KSTEP, time.DELT);
  out.write(
      "(1X,'CURRENT AVG RES PRESSURE    =',F9.1,3X,'PREVIOUS AVG RES PRESSURE    =',F9.1,3X,"
      "'PRESSURE DPMAX(',I3,',',I3,',',I3,')  =',F9.1)",
      rates.PAVG, rates.PAVGN, where(DPM), DPM.value);
  // Gas comes before water in this format, unlike in the binding above, and the arguments follow
  // the format.
  out.write(
      "(1X,'OIL DSMAX(',I3,',',I3,',',I3,')      =',F9.5,3X,"
      "'GAS DSMAX(',I3,',',I3,',',I3,')      =',F9.5,3X,"
      "'WATER DSMAX(',I3,',',I3,',',I3,')     =',F9.5)",
      where(DSOM), DSOM.value, where(DSGM), DSGM.value, where(DSWM), DSWM.value);
  out.write(
      "(1X,'OIL MATERIAL BALANCE (%)    =',F9.6,3X,'GAS MATERIAL BALANCE (%)     =',F9.6,3X,"
      "'WATER MATERIAL BALANCE (%)   =',F9.6,/)",
      errors.MBO, errors.MBG, errors.MBW);
  out.write(
      "(1X,'OIL PRODUCTION RATE (STB/D) =',F9.1,3X,'CUM. OIL PRODUCTION (STB)    =',E10.4,/,"
      "1X,'GAS PRODUCTION RATE (MSCF/D)=',F9.1,3X,'CUM. GAS PRODUCTION (MSCF)   =',E10.4,/,"
      "1X,'WATER PRODUCTION RATE(STB/D)=',F9.1,3X,'CUM. WATER PRODUCTION (STB)  =',E10.4,/)",
      rates.QOPRD, total.CUMO, rates.QGPRD, total.CUMG, rates.QWPRD, total.CUMW);
  out.write(
      "(1X,'GAS INJECTION RATE (MSCF/D) =',F9.1,3X,'CUM. GAS INJECTION (MSCF)    =',E10.4,/,"
      "1X,'WATER INJECTION RATE (STB/D)=',F9.1,3X,'CUM. WATER INJECTION (STB)   =',E10.4,/)",
      rates.QGINJ, total.CUMGI, rates.QWINJ, total.CUMWI);
  out.write(
      "(1X,'PRODUCING WOR (STB/STB)     =',F9.3,3X,'CUM. WOR (STB/STB)          =',F9.3,/,"
      "1X,'PRODUCING GOR (SCF/STB)     =',F9.0,3X,'CUM. GOR (SCF/STB)          =',F9.0,/,/)",
      rates.WOR, rates.CWOR, rates.GOR * kScfPerMscf, rates.CGOR);
}

}  // namespace

void writeBannerLines(LineWriter& out) {
  // F3.1 has room for a single digit before the point, so a version from 10.0 on needs a wider
  // field.
  constexpr float kVersion = 1.3F;
  out.write(
      "(T30,'*',T45,'Quorvane: ',T98,'*',/,"
      "T30,'*',T43,'VERTICAL/HORIZONTAL/SLANT WELL RESERVOIR SIMULATOR',T98,'*',/,"
      "T30,'*',T59,'(VERSION ',F3.1,')',T98,'*')",
      kVersion);
}

void writeBannerBox(LineWriter& out) {
  out.write(kBoxTop);
  writeBannerLines(out);
  out.write(kBoxBottom);
}

void writeInitialReport(LineWriter& out, const InitCodes& codes, const State& state) {
  if (codes.KPI == 0) out.write("(/,/,T15,7('*'),' INITIAL ARRAYS ',7('*'),/,/)");
  // Unlike PRTPS, this consults no MapFlags: all five maps are written.
  for (const Map& map : kMaps) writeMap(out, map, state);
}

void PRTPS(LineWriter& out, StepNumber KSTEP, const TimeState& time, const MapFlags& flags,
           const State& state, const FieldResults& results, LargestChanges& changes) {
  routine("PRTPS", [&] {
    // Has to precede writeStepSummary, which prints the changes measured here.
    changes.measure(state);
    out.write(kBoxTop);
    out.write("(T30,'*',T45,'SUMMARY REPORT: KELPO - QRN     ',T98,'*')");
    out.write(kBoxBottom);
    writeStepSummary(out, KSTEP, time, results, changes);
    for (const Map& map : kMaps) {
      // The dot binds tighter than .*, so this reads the flag that map.wanted points to. Any value
      // but 0 asks for the map.
      if (flags.*map.wanted != 0) writeMap(out, map, state);
    }
    out.write("(/,/,/,T5,54('*'),'  END OF REPORT  ',54('*'),6(/))");
  });
}

}  // namespace kelpo
