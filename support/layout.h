// Column layouts. A layout is a list of these items in parentheses, separated by commas:
//
//   Iw      an integer in w columns          nX       n blanks
//   Fw.d    a real with d decimals           Tn       continue at column n
//   Ew.d    a real with d digits, 0.12E+03   /        end the line and start another
//   Aw      a text, cut or padded to w       'text'   the text itself
//   nF6.2   a field n times                  n(...)   a group n times
//
// Writing stops at the first field that has no value left. When values remain at the end of the
// layout, it goes on in a new line from its last group, or from its start when it has none.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelpo {

using Value = std::variant<std::int64_t, float, double, std::string_view>;

/// The lines of `values` in `layout`. A malformed layout, or a value of the wrong type for its
/// field, is a mistake in the program and throws std::logic_error.
std::vector<std::string> layoutLines(std::string_view layout, std::span<const Value> values);

/// The lines of `values` in free form: a blank, then as many items as fit in 80 columns. Integers
/// take 12 columns, single-precision reals 15, double-precision reals 25, texts their length.
std::vector<std::string> freeFormLines(std::span<const Value> values);

/// Where lines go: the screen, a file, or memory. An item is a number, a text, or a range of items.
class LineWriter {
 public:
  virtual ~LineWriter() = default;

  virtual void writeLine(std::string_view line) = 0;

  template <class... Items>
  void write(std::string_view layout, const Items&... items) {
    for (const std::string& line : layoutLines(layout, flattened(items...))) writeLine(line);
  }

  template <class... Items>
  void writeFreeForm(const Items&... items) {
    for (const std::string& line : freeFormLines(flattened(items...))) writeLine(line);
  }

 private:
  template <class Item>
  static void append(std::vector<Value>& values, const Item& item) {
    if constexpr (std::integral<Item>) {
      values.emplace_back(static_cast<std::int64_t>(item));
    } else if constexpr (std::floating_point<Item>) {
      values.emplace_back(item);
    } else if constexpr (std::convertible_to<const Item&, std::string_view>) {
      values.emplace_back(std::string_view(item));
    } else {
      for (const auto& element : item) append(values, element);
    }
  }

  template <class... Items>
  static std::vector<Value> flattened(const Items&... items) {
    std::vector<Value> values;
    (append(values, items), ...);
    return values;
  }
};

/// Lines kept in memory.
struct LineBuffer final : LineWriter {
  void writeLine(std::string_view line) override { lines.emplace_back(line); }

  std::vector<std::string> lines;
};

}  // namespace kelpo
