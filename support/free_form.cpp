/*
 * Reads numbers and separated values from typed or stored lines. FreeFormRecord pulls lines from
 * its LineSource when the current one is used up, cuts them into words and hands out repeated
 * values; parseNumber() then converts a word. The parser consumes a string_view from the front, so
 * whatever is left over shows that the text was not a number. Digits and exponent are put together
 * again without a point before the C library converts them.
 */
#include "support/free_form.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "support/text.h"

namespace kelpo {
namespace {

constexpr std::string_view kDigits = "0123456789";

/// Removes the first character of `text` when it is one of `choices`, and returns it; else 0.
char takeOneOf(std::string_view& text, std::string_view choices) {
  if (text.empty() || choices.find(text.front()) == std::string_view::npos) return 0;
  const char taken = text.front();
  text.remove_prefix(1);
  return taken;
}

std::string_view takeDigits(std::string_view& text) {
  // Without a non-digit, find_first_not_of() gives npos and substr() takes the whole text.
  const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
  text.remove_prefix(digits.size());
  return digits;
}

/// The value of `digits`, held at a ceiling that no count or exponent can usefully reach.
std::int64_t saturatedValue(std::string_view digits) {
  constexpr std::int64_t kCeiling = 1'000'000'000'000;
  std::int64_t value = 0;
  // The ceiling applies at each digit, so the product stays near 10^13 and cannot overflow 64 bits
  // however long the text is.
  for (const char digit : digits) value = std::min(kCeiling, 10 * value + (digit - '0'));
  return value;
}

/// The value of digits and an exponent, which without a point read the same in every locale. One
/// that is too large is infinite, and is no arithmetic fault.
template <class Real>
Real nearestTo(const std::string& number) {
  std::fexcept_t overflow{};
  std::fegetexceptflag(&overflow, FE_OVERFLOW);
  Real value = 0;
  if constexpr (std::is_same_v<Real, float>) {
    value = std::strtof(number.c_str(), nullptr);
  } else {
    value = std::strtod(number.c_str(), nullptr);
  }
  // Restores the saved flag rather than clearing it, so an overflow pending before the conversion
  // is still reported later.
  std::fesetexceptflag(&overflow, FE_OVERFLOW);
  return value;
}

template <class Real>
std::optional<Real> parseReal(std::string_view text) {
  const bool negative = takeOneOf(text, "+-") == '-';
  std::string digits(takeDigits(text));
  const std::string_view decimals = takeOneOf(text, ".") != 0 ? takeDigits(text) : "";
  digits += decimals;
  // The decimals join the whole digits and lower the exponent instead: 12.50D1 becomes 1250 with
  // -2 + 1, that is 1250e-1, or 125.
  std::int64_t exponent = -std::ssize(decimals);
  if (digits.empty()) return std::nullopt;
  if (takeOneOf(text, "EeDd") != 0) {
    const int sign = takeOneOf(text, "+-") == '-' ? -1 : 1;
    const std::string_view power = takeDigits(text);
    if (power.empty()) return std::nullopt;
    exponent += sign * saturatedValue(power);
  }
  if (!text.empty()) return std::nullopt;

  const Real value = nearestTo<Real>(digits + 'e' + std::to_string(exponent));
  if (std::isinf(value)) return std::nullopt;
  // A zero loses its minus sign, also when a tiny number was rounded to zero.
  return negative && value != 0 ? -value : value;
}

}  // namespace

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  if constexpr (std::is_floating_point_v<Number>) {
    return parseReal<Number>(text);
  } else {
    using Limits = std::numeric_limits<Number>;
    const std::optional<double> real = parseReal<double>(text);
    // The range is checked before the cast, which is undefined outside it. For int, 2147483647.9
    // passes and is truncated, while 2147483648 is refused.
    if (!real || *real <= Limits::min() - 1.0 || *real >= Limits::max() + 1.0) return std::nullopt;
    return static_cast<Number>(*real);
  }
}

template std::optional<int> parseNumber(std::string_view);
template std::optional<float> parseNumber(std::string_view);
template std::optional<double> parseNumber(std::string_view);

std::optional<std::string> getLine(std::istream& stream) {
  std::string line;
  if (!std::getline(stream, line)) return std::nullopt;
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

std::string_view FreeFormRecord::nextValue() {
  if (copiesLeft_ > 0) {
    --copiesLeft_;
    return value_;
  }
  value_ = nextWord();
  std::string_view rest = value_;
  const std::int64_t copies = saturatedValue(takeDigits(rest));
  // 3*1.5 returns 1.5 now and leaves two copies. A word such as 0*5 or 3* is returned unchanged.
  // The copies view line_, which stays in place until nextWord() runs again.
  if (copies > 0 && takeOneOf(rest, "*") != 0 && !rest.empty()) {
    value_ = rest;
    copiesLeft_ = copies - 1;
  }
  return value_;
}

std::string_view FreeFormRecord::nextWord() {
  while (true) {
    position_ = line_.find_first_not_of(kBlanks, position_);
    if (position_ == std::string::npos) {
      line_ = source_.readLine(name_);
      position_ = 0;
    } else if (line_[position_] == ',' && commaAllowed_) {
      // One comma after a value is a separator; a second one ends the loop and gives an empty
      // value. So 1,,2 yields 1, an empty text and 2. The permission outlasts a line end, so the
      // comma may open the next line.
      commaAllowed_ = false;
      ++position_;
    } else {
      break;
    }
  }
  const std::size_t start = position_;
  position_ = std::min(line_.find_first_of(" \t,", start), line_.size());
  commaAllowed_ = true;
  return std::string_view(line_).substr(start, position_ - start);
}

}  // namespace kelpo
