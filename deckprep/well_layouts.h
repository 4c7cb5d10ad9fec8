// The four arrangements of wells.
#pragma once

#include <array>
#include <string_view>

#include "deckprep/card.h"
#include "deckprep/deck_inputs.h"
#include "support/layout.h"

namespace kelpo {

/// The columns of a grid that is stretched so that a horizontal well fills its middle ones.
struct HorizontalColumns {
  int IW1;    ///< the first column of the well
  int NWB;    ///< the number of its columns
  float DXW;  ///< their length, ft
  float DXO;  ///< the length of the other columns, ft

  explicit HorizontalColumns(const DeckInputs& in);

  bool holdsWell(int I) const { return I >= IW1 && I < IW1 + NWB; }
};

inline constexpr Field kRateField{11, 1};

/// The text around the rate in a well's record.
struct RateRecord {
  std::string_view before, after;
};

/// The record of the vertical producer, for IQTYPE 1 to 3.
inline constexpr std::array<RateRecord, 3> kVerticalProducer{{
    {"   6    6    1    1   -11", "   0.   0.   0."},
    {"   6    6    1    1   -11   0.   0.   0.", ""},
    {"   6    6    1    1   -11   0.   0.", "   0."},
}};

/// That of the horizontal producer, after five columns for its number of nodes.
inline constexpr std::array<RateRecord, 3> kHorizontalProducer{{
    {"  -11 ", "  0   0   0   2"},
    {"  -11   0   0   0 ", "   2"},
    {"  -11   0   0 ", "   0   2"},
}};

void writeWellSection(const DeckInputs& in, LineWriter& deck);

}  // namespace kelpo
