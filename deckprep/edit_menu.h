#pragma once

#include "deckprep/deck_inputs.h"
#include "support/console.h"

namespace kelpo {

/// Lets the user change answers until they are done and the deck can be written. Item 0 ends the
/// program.
void editAnswers(Console& console, DeckInputs& in);

}  // namespace kelpo
