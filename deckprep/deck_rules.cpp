/*
 * Decides whether a set of answers can become a deck, and if not, says why in a sentence. The
 * checks throw FatalError at the first rule that is broken, and whyUnwritable turns that into
 * text, or returns nothing once a trial deck has been written without a refusal. saturationSum
 * stands apart and returns a verdict instead of throwing.
 */
#include "deckprep/deck_rules.h"

#include <utility>

#include "deckprep/card.h"
#include "deckprep/deck_writer.h"
#include "support/failure.h"
#include "support/text.h"

namespace kelpo {
namespace {

template <class... Pieces>
void require(bool holds, const Pieces&... reason) {
  if (!holds) throw FatalError(concat(reason...));
}

void checkReservoir(const DeckInputs& in) {
  // The first entry that fails is the one reported. The lower of PERMX and PERMY stands for both.
  for (const auto& [name, value] : {std::pair{"area", in.AREA},
                                    {"thickness", in.PAY},
                                    {"temperature", in.TEMP},
                                    {"porosity", in.POR},
                                    {"horizontal permeability", std::min(in.PERMX, in.PERMY)},
                                    {"vertical permeability", in.PERMZ},
                                    {"oil gravity", in.API},
                                    {"gas gravity", in.RHOG}}) {
    if (value <= 0) refuseAsNotPositive(name, double{value});
  }
  for (const auto& [name, value] :
       {std::pair{"oil", in.SOPCT}, {"water", in.SWPCT}, {"gas", in.SGPCT}}) {
    require(value >= 0, "The ", name, " saturation must not be negative, and would be ", value,
            " %.");
  }
  require(in.TMAX < kScheduleEnd, "The production time must be less than ", kScheduleEnd, " days.");
}

void checkWells(const DeckInputs& in) {
  require(in.IWELL == 1 || in.IWELL == 2, "The well type must be 1 or 2.");
  if (in.isWaterflood()) {
    require(in.IPAT == 1 || in.IPAT == 2, "The five-spot pattern must be 1 or 2.");
  }
  if (!in.isHorizontal()) return;
  // At 20 acres SIDE is about 933.38095 but shows as 933.381, and an answer copied from the screen
  // has to pass.
  constexpr float kAsShown = 1.000005F;  // The user sees SIDE rounded to six digits.
  require(in.WELENGTH > 0, "The length of the horizontal well must be positive.");
  require(in.WELENGTH <= in.SIDE() * kAsShown, "A well of ", in.WELENGTH,
          " ft is longer than the side of the field, ", in.SIDE(), " ft.");
  require(in.hasRateLimit(), "The rate control of a horizontal well must be 1, 2 or 3.");
}

}  // namespace

SaturationSum saturationSum(const DeckInputs& in) {
  const float sum = single(double{in.SOPCT} + double{in.SWPCT} + double{in.SGPCT});
  // The margin forgives only small rounding: three times 33.33 is 99.99, which counts as too low.
  if (sum > 100.001F) return SaturationSum::TooHigh;
  return sum < 99.999F ? SaturationSum::TooLow : SaturationSum::Right;
}

std::optional<std::string> whyUnwritable(const DeckInputs& in) {
  try {
    // This check goes first, because SIDE needs an area that is not negative and KR takes the
    // logarithm of PERMX.
    checkReservoir(in);
    checkWells(in);
    LineBuffer trial;  // Only writing tells whether every value fits and the tables are finite.
    WRTFILE(in, trial);
  } catch (const FatalError& refusal) {
    return refusal.what();
  }
  return std::nullopt;
}

}  // namespace kelpo
