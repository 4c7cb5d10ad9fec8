#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace kelpo {

/// Fw.d.
struct Field {
  int width, decimals;
};

inline constexpr Field F8_2{8, 2};

/// What a field must preserve of its value.
enum class Keep {
  Rounded,         ///< the value to the field's decimals
  Positive,        ///< the same, which must be above zero
  Nonzero,         ///< likewise, but with more decimals for a value that would round to zero
  Digits,          ///< all its digits, with as many more decimals as that takes and the field holds
  PositiveDigits,  ///< the same, which must be above zero
};

/// A value for a card, and what a refusal calls it.
struct Quantity {
  std::string_view name;
  float value;
  Keep keep = Keep::Rounded;
  double unitsPerWritten = 1;  ///< 100 for a percentage that is written as a fraction
};

[[noreturn]] void refuseAsNotPositive(std::string_view name, double value);

/// One line of a deck, put together from left to right. Every value stays in its columns, and the
/// line can be read back: a value that would touch the number before it gives up decimals, and one
/// that cannot be written throws a FatalError that says so in a sentence.
class Card {
 public:
  explicit Card(std::string start = {}) : line_(std::move(start)) {}

  Card& text(std::string_view words);
  Card& integer(int width, std::string_view name, int value);
  Card& real(Field field, const Quantity& quantity);

  operator std::string_view() const { return line_; }

 private:
  std::string line_;
};

}  // namespace kelpo
