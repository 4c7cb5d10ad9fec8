/*
 * Runs programs and actions for the tests without a real keyboard, screen or clock, and keeps
 * their files in a folder that vanishes afterwards. runWithKeys() goes through runProgram(), so
 * errors become a status and screen text as in a real run, while fatalErrorOf() catches a
 * FatalError directly. Helpers that cannot do their work throw std::runtime_error, which fails the
 * test.
 */
#include "tests/harness/harness.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "support/failure.h"

namespace kelpo::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
  // create_directory() returns false for a folder that exists, and another number is tried, so the
  // folder starts empty.
  do {
    path_ = fs::temp_directory_path() / concat("kelpo-", std::random_device{}());
  } while (!fs::create_directory(path_));
  fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The working folder belongs to the whole process and must be left before it is removed. The
  // error_code overloads report failure without throwing, which a destructor must not do.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

Lines ScratchFolder::names() const {
  Lines names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

Outcome runWithKeys(const Program& program, const std::string& keys) {
  std::istringstream keyboard(keys);
  std::ostringstream screen;
  // `false` tells the console that it is not on a terminal.
  Console console(keyboard, screen, false);
  FakeClock clock;
  const int status = runProgram(program, console, clock);
  return {status, screen.str(), clock.elapsed};
}

RecordReader readerOf(const std::string& text) { return {"T.DAT", text}; }

std::string fatalErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalError& error) {
    return joinLines(error.report());
  }
  return "no error";
}

void writeFile(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

std::string readFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  if (!file) throw std::runtime_error("no file " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string keystrokes(const std::string& layout) {
  return readFile(KELPO_SOURCE_DIR "/tests/keystrokes/" + layout + ".txt");
}

Lines splitLines(const std::string& text) {
  std::istringstream stream(text);
  Lines lines;
  while (auto line = getLine(stream)) lines.push_back(*line);
  return lines;
}

std::string joinLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // The first and the last match are the same only when there is exactly one, so a changed layout
  // fails loudly instead of altering the wrong place.
  if (at == std::string::npos || at != text.rfind(from)) {
    throw std::runtime_error("not exactly one " + from);
  }
  return text.replace(at, from.size(), to);
}

}  // namespace kelpo::test
