#pragma once

#include "deckprep/deck_inputs.h"
#include "support/layout.h"
#include "support/record_reader.h"

namespace kelpo {

/// Takes the answers back from the lines and columns where WRTFILE put them. The rest of the deck
/// is passed over, so whatever was changed there by hand is not carried into the next deck.
DeckInputs RDFILE(RecordReader& deck, LineWriter& console);

}  // namespace kelpo
