// The questions of the deck tool.
#pragma once

#include <string>

#include "deckprep/deck_inputs.h"
#include "support/console.h"

namespace kelpo {

inline constexpr int kFileNameWidth = 40;

struct DeckChoice {
  bool LNEW;          ///< a new deck, rather than one to modify
  std::string FNAME;  ///< a file that does not exist when LNEW, and otherwise one that does
};

/// Create or modify, and which file.
DeckChoice INQUERY(Console& console);

/// The questions for a new deck. An answer that cannot be written is asked for again.
DeckInputs DIALOG(Console& console);

/// Yes (true) or no. END, STOP and QUIT end the program.
bool QUES(Console& console);

}  // namespace kelpo
