// Stand-ins for the user, the clock and the working folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/clock.h"
#include "support/program.h"
#include "support/record_reader.h"

namespace kelpo::test {

using Lines = std::vector<std::string>;

/// A clock that sleeps in no time.
struct FakeClock final : Clock {
  Duration now() const override { return elapsed; }
  void sleep(Duration duration) override { elapsed += duration; }

  Duration elapsed{};
};

/// An empty folder that is the working folder for as long as this object lives.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  /// The names in the folder, sorted.
  Lines names() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

struct Outcome {
  int status;
  std::string screen;
  Clock::Duration waited;
};

/// Runs a whole program with `keys` as its keyboard input.
Outcome runWithKeys(const Program& program, const std::string& keys);

/// A reader of `text`, which it calls T.DAT.
RecordReader readerOf(const std::string& text);

/// The report of the fatal error that `action` throws, or "no error".
std::string fatalErrorOf(const std::function<void()>& action);

void writeFile(const std::string& name, const std::string& text);
std::string readFile(const std::string& name);

/// The answers, from tests/keystrokes, that make KELPOED write FIELD.DAT with the given wells.
std::string keystrokes(const std::string& layout);

Lines splitLines(const std::string& text);
std::string joinLines(const Lines& lines);

/// `text` with its one occurrence of `from` replaced; throws unless there is exactly one.
std::string replaced(std::string text, const std::string& from, const std::string& to);

}  // namespace kelpo::test
