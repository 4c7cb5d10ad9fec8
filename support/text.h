// Text measured in columns. A UTF-8 character takes one column, and so does any byte that is not
// part of one, so that a deck in an 8-bit code page lines up too.
#pragma once

#include <locale>
#include <sstream>
#include <string>
#include <string_view>

namespace kelpo {

/// What separates words: the blank and the tab.
inline constexpr std::string_view kBlanks = " \t";

int columnCount(std::string_view text);

/// The first `count` columns of `text`, or all of it when it is shorter.
std::string_view firstColumns(std::string_view text, int count);

/// `text` filled with blanks to at least `width` columns.
std::string padded(std::string_view text, int width);

/// `text` cut or filled with blanks to exactly `width` columns.
std::string fitted(std::string_view text, int width);

std::string repeated(std::string_view text, int count);

std::string_view trimmedRight(std::string_view text);

std::string_view trimmed(std::string_view text);

inline bool isBlank(std::string_view text) { return trimmedRight(text).empty(); }

/// Outside text made fit for a message: in quotation marks, shortened, without control characters.
std::string inQuotes(std::string_view text);

/// The pieces of a message, one after the other.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  (text << ... << pieces);
  return text.str();
}

}  // namespace kelpo
