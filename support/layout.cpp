/*
 * Turns a layout string and a list of values into lines of text. Parser reads the layout by
 * recursive descent into a tree of Items, and Typesetter walks that tree, taking values from the
 * front as it meets fields. layoutLines() repeats the walk from the last group while values
 * remain. freeFormLines() needs no layout: the type of a value chooses its field. Mistakes in a
 * layout surface as std::logic_error.
 */
#include "support/layout.h"

#include <stdexcept>

#include "support/number_format.h"
#include "support/text.h"

namespace kelpo {
namespace {

/// One item of a layout.
struct Item {
  char kind = 0;  ///< its letter, or one of the characters / ' (
  int count = 1;
  int width = 0;  ///< for T, the column
  int decimals = 0;
  // Views the layout string, which must outlive the item.
  std::string_view text;
  std::vector<Item> group;
};

// Consumes rest_ from the front and keeps layout_ whole for the error message.
class Parser {
 public:
  explicit Parser(std::string_view layout) : layout_(layout), rest_(layout) {}

  std::vector<Item> parse() {
    require(take() == '(');
    std::vector<Item> items = group();
    require(rest_.empty());
    return items;
  }

 private:
  /// The items up to and including a closing parenthesis.
  std::vector<Item> group() {
    std::vector<Item> items;
    // At least one item is required: in "()" item() takes the closing parenthesis as a kind and
    // fails.
    do {
      items.push_back(item());
    } while (accept(','));
    require(take() == ')');
    return items;
  }

  Item item() {
    Item result;
    // The count comes before the letter and the width after it, so 3F6.2 has count 3, width 6 and
    // 2 decimals.
    if (atDigit()) result.count = number();
    result.kind = take();
    switch (result.kind) {
      case '(':
        result.group = group();
        break;
      case '\'':
        // The text runs to the next quote, so it cannot hold one itself. If the closing quote is
        // absent, nothing is left and take() throws.
        result.text = rest_.substr(0, rest_.find('\''));
        rest_.remove_prefix(result.text.size());
        take();
        break;
      case 'F':
      case 'E':
        result.width = number();
        require(take() == '.');
        result.decimals = number();
        break;
      case 'I':
      case 'A':
      case 'T':
        result.width = number();
        break;
      default:
        require(result.kind == 'X' || result.kind == '/');
    }
    return result;
  }

  int number() {
    require(atDigit());
    int value = 0;
    while (atDigit()) value = 10 * value + (take() - '0');
    return value;
  }

  bool atDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

  bool accept(char wanted) { return rest_.starts_with(wanted) && take() == wanted; }

  char take() {
    require(!rest_.empty());
    const char next = rest_.front();
    rest_.remove_prefix(1);
    return next;
  }

  void require(bool condition) const {
    if (!condition) throw std::logic_error(concat("malformed layout ", layout_));
  }

  std::string_view layout_;
  std::string_view rest_;
};

template <class Wanted>
Wanted valueAs(const Value& value) {
  // The held type must match exactly; an integer given to an F field throws instead of being
  // converted.
  if (const auto* held = std::get_if<Wanted>(&value)) return *held;
  throw std::logic_error("a value does not suit its field in a layout");
}

double realOf(const Value& value) {
  const auto* single = std::get_if<float>(&value);
  return single != nullptr ? double{*single} : valueAs<double>(value);
}

std::string fieldText(const Item& field, const Value& value) {
  switch (field.kind) {
    case 'I':
      return integerField(valueAs<std::int64_t>(value), field.width);
    case 'F':
      return fixedField(realOf(value), field.width, field.decimals);
    case 'E':
      return exponentField(realOf(value), field.width, field.decimals);
    default:
      return fitted(valueAs<std::string_view>(value), field.width);
  }
}

/// Builds lines from items, using up the values.
struct Typesetter {
  std::span<const Value> values;
  std::vector<std::string> lines{1};

  /// False when it stopped at a field without a value.
  bool set(std::span<const Item> items) {
    for (const Item& item : items) {
      for (int n = 0; n < item.count; ++n) {
        if (!setOnce(item)) return false;
      }
    }
    return true;
  }

  bool setOnce(const Item& item) {
    // Adding a line can move the strings and leave this reference dangling, so the cases that may
    // do so return at once.
    std::string& line = lines.back();
    switch (item.kind) {
      case '(':
        return set(item.group);
      case '/':
        lines.emplace_back();
        return true;
      case '\'':
        line += item.text;
        return true;
      case 'X':
        line += ' ';
        return true;
      case 'T':
        if (columnCount(line) >= item.width) throw std::logic_error("a layout tabs backwards");
        // T10 pads to 9 columns, so the next item starts in column 10.
        line = padded(line, item.width - 1);
        return true;
      default:
        // Texts ahead of the unfilled field are already in the line: (I3,' of ',I3) with the value
        // 5 alone gives "  5 of ".
        if (values.empty()) return false;
        line += fieldText(item, values.front());
        values = values.subspan(1);
        return true;
    }
  }
};

// Keeps what follows the group too: (I5,2(F6.2),A4) goes on with 2(F6.2),A4. A group nested inside
// another is not considered.
std::span<const Item> fromLastGroup(std::span<const Item> items) {
  for (std::size_t n = items.size(); n-- > 0;) {
    if (items[n].kind == '(') return items.subspan(n);
  }
  return items;
}

struct FreeFormText {
  std::string operator()(std::int64_t value) const { return integerField(value, 12); }
  std::string operator()(float value) const { return generalField(value); }
  std::string operator()(double value) const { return exponentField(value, 25, 15, 'D'); }
  std::string operator()(std::string_view text) const { return std::string(text); }
};

}  // namespace

std::vector<std::string> layoutLines(std::string_view layout, std::span<const Value> values) {
  const std::vector<Item> items = Parser(layout).parse();
  Typesetter typesetter{values};
  // Runs even without values, so a layout of plain texts still prints.
  typesetter.set(items);
  while (!typesetter.values.empty()) {
    const std::size_t left = typesetter.values.size();
    typesetter.lines.emplace_back();
    typesetter.set(fromLastGroup(items));
    // A pass that used no value would repeat forever. Otherwise the loop ends: (2I3) with five
    // values gives lines of two, two and one.
    if (typesetter.values.size() == left) {
      throw std::logic_error(concat("more values than fields in layout ", layout));
    }
  }
  // A member is not moved implicitly on return, so std::move avoids copying the lines.
  return std::move(typesetter.lines);
}

std::vector<std::string> freeFormLines(std::span<const Value> values) {
  constexpr int kLineWidth = 80;
  std::vector<std::string> lines{" "};
  for (const Value& value : values) {
    const std::string text = std::visit(FreeFormText{}, value);
    const int used = columnCount(lines.back());
    // A lone blank counts as an empty line, so an overlong text does not leave one behind. Six
    // integers reach column 73; a seventh would need 85 and starts a new line.
    if (used > 1 && used + columnCount(text) > kLineWidth) lines.emplace_back(" ");
    lines.back() += text;
  }
  return lines;
}

}  // namespace kelpo
