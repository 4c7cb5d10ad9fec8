// The names of the deck and of the files that a run writes. None has more than 20 characters.
#pragma once

#include <string>
#include <string_view>

#include "support/console.h"

namespace kelpo {

struct OutputNames {
  std::string OUTFILE;  ///< the complete output file
  std::string SUMFILE;  ///< the summary file
  std::string RSTFILE;  ///< the restart deck
};

/// OLDNAM up to the first dot of the file's own name (or its first blank, when it has no dot), then
/// a dot and EXT. Stops the program when that does not fit.
std::string EXTEN(Console& console, std::string_view OLDNAM, std::string_view EXT);

/// Asks until the answer names a file.
std::string askDeckName(Console& console);

/// Asks until the three outputs and the deck are four different files, and the user agrees to lose
/// an older output file.
OutputNames askOutputNames(Console& console, const std::string& DECKNAME);

}  // namespace kelpo
