/*
 * Measures, cuts and fills text by columns instead of bytes. characterSize() decides how many
 * bytes share a column, columnCount() and firstColumns() step through the text with it, and
 * padded(), fitted() and inQuotes() build on those two, so that a cut falls between characters.
 */
#include "support/text.h"

#include <algorithm>
#include <bit>

namespace kelpo {
namespace {

int leadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

/// Bytes in the first character of a text that is not empty.
std::size_t characterSize(std::string_view text) {
  const std::size_t size = leadingOnes(text.front());
  // The bytes C3 A9 have 2 and 1 leading ones and make one character. A lone E9 before plain
  // letters claims 3 bytes, but no continuation bytes follow, so it takes a column by itself.
  if (size < 2 || size > 4 || size > text.size()) return 1;
  const auto continues = [](char byte) { return leadingOnes(byte) == 1; };
  return std::all_of(text.begin() + 1, text.begin() + size, continues) ? size : 1;
}

}  // namespace

int columnCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) text.remove_prefix(characterSize(text));
  return count;
}

std::string_view firstColumns(std::string_view text, int count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end += characterSize(text.substr(end));
  return text.substr(0, end);
}

std::string padded(std::string_view text, int width) {
  return std::string(text).append(std::max(0, width - columnCount(text)), ' ');
}

std::string fitted(std::string_view text, int width) {
  return padded(firstColumns(text, width), width);
}

std::string repeated(std::string_view text, int count) {
  std::string result;
  for (; count > 0; --count) result += text;
  return result;
}

std::string_view trimmedRight(std::string_view text) {
  // In a text of blanks alone, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view trimmed(std::string_view text) {
  // min() turns npos into the size, because substr() throws when it starts past the end.
  return trimmedRight(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string inQuotes(std::string_view text) {
  constexpr int kLongest = 40;
  std::string shown(firstColumns(text, kLongest));
  if (shown.size() < text.size()) shown += "...";
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; };
  std::replace_if(shown.begin(), shown.end(), isControl, '?');
  return '"' + shown + '"';
}

}  // namespace kelpo
