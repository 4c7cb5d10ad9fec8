// Free-form input, the same in a deck and at the keyboard. A record starts on a new line and takes
// as many lines as it needs. Its values are separated by blanks, tabs, one comma or a line end;
// r*value stands for r copies; what follows the last value on its line is ignored.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace kelpo {

/// The number that all of `text` spells, with an optional sign, point and exponent (E or D);
/// nothing when it spells none or the number is too large for the type. For int, float and double.
/// An int takes the number truncated, and a real too small to hold is zero.
template <class Number>
std::optional<Number> parseNumber(std::string_view text);

/// The next line without its LF or CR LF, which the last line may lack; nothing at the end.
std::optional<std::string> getLine(std::istream& stream);

/// Where lines come from.
class LineSource {
 public:
  virtual ~LineSource() = default;

  /// The next line. The end of the input is a fatal error that says it lacks `expected`.
  virtual std::string readLine(std::string_view expected) = 0;
};

/// Splits one record into its values.
class FreeFormRecord {
 public:
  /// `name` is what a message calls the record.
  FreeFormRecord(LineSource& source, std::string_view name) : source_(source), name_(name) {}

  /// The text of the next value, valid until the next call. It is empty where a comma stands in
  /// place of a value.
  std::string_view nextValue();

 private:
  std::string_view nextWord();

  LineSource& source_;
  std::string_view name_;
  std::string line_;
  std::size_t position_ = 0;
  bool commaAllowed_ = false;
  std::string_view value_;
  std::uint64_t copiesLeft_ = 0;
};

}  // namespace kelpo
