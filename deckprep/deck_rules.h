// What can be written: the one set of rules for both the questions and the menu.
#pragma once

#include <optional>
#include <string>

#include "deckprep/deck_inputs.h"

namespace kelpo {

enum class SaturationSum { Right, TooHigh, TooLow };

/// Whether the three saturations add up to 100 %, within 0.001.
SaturationSum saturationSum(const DeckInputs& in);

/// One sentence on why these answers give no deck that both programs can read; nothing if they do.
std::optional<std::string> whyUnwritable(const DeckInputs& in);

}  // namespace kelpo
