/*
 * Shows lines by their carriage-control character and reads typed answers. The newline after a
 * line is held back, with lineOpen_ as the reminder, so that an answer can follow a prompt or the
 * next line can overprint it.
 */
#include "support/console.h"

#include <utility>

#include "support/failure.h"
#include "support/files.h"
#include "support/text.h"

namespace kelpo {

void Console::writeLine(std::string_view line) {
  const char advance = line.empty() ? ' ' : line.front();
  // Both '+' and '&' stay on the open line; '+' also returns to its start.
  if (advance != '+' && advance != '&') endLine();
  if (advance == '0') screen_ << '\n';
  if (advance == '1') screen_ << '\f';
  if (advance == '+') screen_ << '\r';
  screen_ << line.substr(firstColumns(line, 1).size()) << std::flush;
  lineOpen_ = true;
}

std::string Console::readLine(std::string_view expected) {
  checkInterrupt();
  std::optional<std::string> line = getLine(keyboard_);
  // Checked again because an interrupt may arrive during the wait, and before the end of input is
  // reported.
  checkInterrupt();
  if (!line) throw FatalError(concat("expected ", expected, ", found the end of keyboard input"));
  // The echoed Enter has already moved the screen to a new line, unless the input ended without
  // one.
  if (echoes_ && !keyboard_.eof()) lineOpen_ = false;
  return std::move(*line);
}

std::string Console::readText(int width) { return fitted(readLine("an answer"), width); }

std::string Console::readFileName(int width) {
  return typedFileName(readLine("a file name"), width);
}

std::string Console::readFileNameOr(int width, int blanks, std::string_view fallback) {
  const std::string answer = readFileName(width);
  // Only the first `blanks` columns decide.
  return isBlank(firstColumns(answer, blanks)) ? std::string(fallback) : answer;
}

void Console::pause() {
  write("(1X,'Press Enter to Continue.')");
  readLine("the Enter key");
}

void Console::endLine() {
  if (std::exchange(lineOpen_, false)) screen_ << '\n' << std::flush;
}

}  // namespace kelpo
