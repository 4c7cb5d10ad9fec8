// The well section of a recurrent period.
#pragma once

#include <span>
#include <string>

#include "sim/model/reservoir.h"
#include "sim/wells/well_tables.h"
#include "support/layout.h"
#include "support/record_reader.h"

namespace kelpo {

/// Reads and echoes a well section, which replaces all wells. The node pressures of slant wells
/// follow the pressures PN.
void NODES(RecordReader& deck, LineWriter& out, const Reservoir& reservoir, const BlockArray& PN,
           WellTables& wells);

/// The slant wells of the section: reads them, lays them through the grid and lists their nodes.
void SLANT(RecordReader& deck, LineWriter& out, const Reservoir& reservoir, const BlockArray& PN,
           std::span<Well> wells);

/// Starts a well without completions from its name card. Returns what messages call it.
std::string readWellName(RecordReader& deck, Well& well);

/// Refuses the line read last unless `block`, of the well called `wellName`, lies in the grid.
void requireInGrid(const RecordReader& deck, const std::string& wellName, Block block,
                   GridDims grid);

}  // namespace kelpo
