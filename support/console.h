#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "support/free_form.h"
#include "support/layout.h"

namespace kelpo {

/// The screen and the keyboard.
///
/// The first character of each line written is not shown. It selects the advance before the line:
/// 0 an empty line first, 1 a new page, + back to the start of the same line, & on along the same
/// line, anything else a new line. The cursor stays at the end of a line, so any line can prompt.
///
/// The end of keyboard input is a fatal error.
class Console final : public LineWriter, public LineSource {
 public:
  /// `echoes` tells that typing shows on the screen, where the Enter key then ends the line.
  Console(std::istream& keyboard, std::ostream& screen, bool echoes)
      : keyboard_(keyboard), screen_(screen), echoes_(echoes) {}

  void writeLine(std::string_view line) override;

  std::string readLine(std::string_view expected) override;

  /// The first `width` columns of the next typed line, padded with blanks.
  std::string readText(int width);

  /// The file name in the first `width` columns of the next typed line.
  std::string readFileName(int width);

  /// The same, or `fallback` when the line starts with `blanks` blanks or is empty.
  std::string readFileNameOr(int width, int blanks, std::string_view fallback);

  /// A free-form int or float, asked for again until it can be read.
  template <class Number>
  Number readNumber() {
    while (true) {
      FreeFormRecord record(*this, "a number");
      if (const auto number = parseNumber<Number>(record.nextValue())) return *number;
      write("(1X,'<-- Illegal list-directed input, re-type')");
      endLine();
    }
  }

  /// Waits for the Enter key.
  void pause();

  /// Ends the line that the cursor is on, if it holds anything.
  void endLine();

 private:
  std::istream& keyboard_;
  std::ostream& screen_;
  bool echoes_;
  bool lineOpen_ = false;
};

}  // namespace kelpo
