#pragma once

#include "deckprep/deck_inputs.h"
#include "support/layout.h"

namespace kelpo {

/// The day on which the periods of every deck end.
inline constexpr float kScheduleEnd = 7307.01F;

/// Writes the whole deck. Whether that can be done is for whyUnwritable() to say.
void WRTFILE(const DeckInputs& in, LineWriter& deck);

}  // namespace kelpo
