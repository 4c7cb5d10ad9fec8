/*
 * Formats numbers into fixed-width fields. The real formats get rounded digits of the absolute
 * value from std::to_chars, and realField() then adds the sign and fits the result to the width.
 * generalField() picks between the fixed and exponent forms by the size of the rounded value.
 */
#include "support/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "support/failure.h"

namespace kelpo {
namespace {

std::string justified(const std::string& text, int width) {
  const int room = width - static_cast<int>(text.size());
  return room < 0 ? std::string(width, '*') : std::string(room, ' ') + text;
}

/// The decimal digits of |value|.
std::string magnitudeText(double value, std::chars_format form, int precision) {
  if (!std::isfinite(value)) {
    // A pending fault names the cause, such as a division by zero, so it goes before the general
    // message.
    checkArithmetic();
    throw FatalError("a result is not a finite number");
  }
  std::array<char, 400> buffer;  // The largest double has 309 digits before its point.
  char* end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value), form, precision)
          .ptr;
  return {buffer.data(), end};
}

/// Signs and justifies a magnitude. Its leading zero gives way when the field needs the column.
std::string realField(bool negative, std::string magnitude, int width) {
  const bool tooWide = static_cast<int>(magnitude.size()) + (negative ? 1 : 0) > width;
  // -0.25 in 4 columns becomes -.25. A bare "0." keeps its zero, or no digit would remain.
  if (tooWide && magnitude.starts_with("0.") && magnitude != "0.") magnitude.erase(0, 1);
  return justified(negative ? '-' + magnitude : magnitude, width);
}

/// |value| rounded to 0.digits times ten to the exponent.
struct Decimal {
  std::string digits;
  int exponent;
};

Decimal toDecimal(double value, int digitCount) {
  const std::string text = magnitudeText(value, std::chars_format::scientific, digitCount - 1);
  const std::size_t letter = text.find('e');
  std::string digits = text.substr(0, letter);
  std::erase(digits, '.');
  // The point moves one place left, hence + 1: 1234 with four digits is 1.234e+03, so digits 1234
  // and exponent 4.
  return {digits, value == 0 ? 0 : std::stoi(text.substr(letter + 1)) + 1};
}

}  // namespace

std::string integerField(std::int64_t value, int width) {
  return justified(std::to_string(value), width);
}

std::string fixedField(double value, int width, int decimals) {
  std::string magnitude = magnitudeText(value, std::chars_format::fixed, decimals);
  if (decimals == 0) magnitude += '.';
  // -0.001 with two decimals prints as 0.00, without a minus sign.
  const bool roundsToZero = magnitude.find_first_not_of("0.") == std::string::npos;
  return realField(value < 0 && !roundsToZero, magnitude, width);
}

std::string exponentField(double value, int width, int digits, char letter) {
  const Decimal decimal = toDecimal(value, digits);
  std::string magnitude = "0." + decimal.digits + letter + (decimal.exponent < 0 ? '-' : '+');
  // The exponent has at least two digits; one of three digits makes the number a column wider.
  if (std::abs(decimal.exponent) < 10) magnitude += '0';
  magnitude += std::to_string(std::abs(decimal.exponent));
  return realField(value < 0, magnitude, width);
}

std::string generalField(float value) {
  constexpr int kWidth = 15;
  constexpr int kDigits = 6;
  constexpr int kExponentColumns = 4;
  const auto wide = double{value};
  // Taken after rounding, so 999999.625 counts as seven whole digits and gets an exponent.
  const int wholeDigits = value == 0 ? 1 : toDecimal(wide, kDigits).exponent;
  if ((value != 0 && std::abs(wide) < 0.1) || wholeDigits > kDigits) {
    return exponentField(wide, kWidth, kDigits);
  }
  // 12.5 has two whole digits and so four decimals: 12.5000 ends in column 11, and four blanks
  // stand where an exponent would be.
  return fixedField(wide, kWidth - kExponentColumns, kDigits - wholeDigits)
      .append(kExponentColumns, ' ');
}

}  // namespace kelpo
