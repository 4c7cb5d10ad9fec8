#include "deckprep/card.h"

#include <optional>

#include "deckprep/deck_inputs.h"
#include "support/failure.h"
#include "support/free_form.h"
#include "support/number_format.h"
#include "support/text.h"

namespace kelpo {
namespace {

template <class Number>
[[noreturn]] void refuse(std::string_view name, Number value) {
  throw FatalError(concat("The ", name, " of ", value, " does not fit its field in the deck."));
}

/// What a reader gets from `value` written in `field`; nothing when it does not fit.
std::optional<double> readBack(double value, Field field) {
  return parseNumber<double>(trimmed(fixedField(value, field.width, field.decimals)));
}

/// `field` with the most decimals, up to its own, with which `value` fits; or else with none.
Field narrowed(double value, Field field) {
  while (field.decimals > 0 && !readBack(value, field)) --field.decimals;
  return field;
}

/// `field` with the fewest decimals, from its own up, that give the quantity back, or that at least
/// give all of it that the field can hold.
Field widened(double value, const Quantity& quantity, Field field) {
  const std::optional<double> finest = readBack(value, narrowed(value, {field.width, field.width}));
  while (true) {
    const std::optional<double> read = readBack(value, field);
    if (!read || read == finest) return field;
    if (single(*read * quantity.unitsPerWritten) == quantity.value) return field;
    ++field.decimals;
  }
}

}  // namespace

void refuseAsNotPositive(std::string_view name, double value) {
  throw FatalError(concat("The ", name, " must be positive, and would be ", value, "."));
}

Card& Card::text(std::string_view words) {
  line_ += words;
  return *this;
}

Card& Card::integer(int width, std::string_view name, int value) {
  const std::string digits = integerField(value, width);
  if (digits.starts_with('*')) refuse(name, value);
  return text(digits);
}

Card& Card::real(Field field, const Quantity& quantity) {
  checkArithmetic();
  const double value = double{quantity.value} / quantity.unitsPerWritten;
  if (!readBack(value, field)) refuse(quantity.name, quantity.value);

  if (!line_.empty() && !line_.ends_with(' ') && !line_.ends_with('=')) {
    line_ += ' ';
    field = narrowed(value, {field.width - 1, field.decimals});
  }
  const Keep keep = quantity.keep;
  if (keep == Keep::Digits || keep == Keep::PositiveDigits ||
      (keep == Keep::Nonzero && readBack(value, field) == 0)) {
    field = widened(value, quantity, field);
  }

  const std::optional<double> read = readBack(value, field);
  const bool mustBePositive = keep != Keep::Rounded && keep != Keep::Digits;
  if (mustBePositive && value < 0) refuseAsNotPositive(quantity.name, value);
  if (!read || (mustBePositive && *read <= 0)) refuse(quantity.name, quantity.value);
  return text(fixedField(value, field.width, field.decimals));
}

}  // namespace kelpo
