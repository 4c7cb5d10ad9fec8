// Numbers in fields of fixed width. Each function returns exactly `width` characters: the number,
// correctly rounded and right-justified, or asterisks when it does not fit. A value that is not
// finite is a fatal error, so that none ever reaches a file.
#pragma once

#include <cstdint>
#include <string>

namespace kelpo {

/// Iw.
std::string integerField(std::int64_t value, int width);

/// Fw.d, as in 12.50. Without decimals the number ends in its point.
std::string fixedField(double value, int width, int decimals);

/// Ew.d, as in 0.1234E+05.
std::string exponentField(double value, int width, int digits, char letter = 'E');

/// The free-form single-precision field: six significant digits in 15 columns, without an exponent
/// for zero and from 0.1 to 999999.
std::string generalField(float value);

}  // namespace kelpo
