// Text files by name. Every failure is a fatal error that names the file and the cause.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "support/layout.h"

namespace kelpo {

/// The file name in a typed line: its first `width` columns without trailing blanks.
std::string typedFileName(std::string_view line, int width);

/// Whether `name` exists and is not a directory.
bool fileExists(const std::string& name);

/// Whether two names lead to one file, however they are spelled or linked. It need not exist yet.
bool sameFile(const std::string& first, const std::string& second);

/// All of the file `name`, which must exist.
std::string contentsOf(const std::string& name);

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

/// A file being written, with CR LF after each line. Its destructor keeps what was written.
class OutputFile final : public LineWriter {
 public:
  /// Creates the file, or empties it when it exists.
  explicit OutputFile(const std::string& name);

  /// Takes over `file`, which is null when opening it has just failed, and calls it `name`.
  OutputFile(std::string name, std::FILE* file);

  void writeLine(std::string_view line) override;

  /// Only this tells whether the last lines reached the disk.
  void close();

 private:
  std::string name_;
  OpenFile file_;
};

/// Gives the file `name` the lines that `compose` writes, or else leaves it as it was: they go to a
/// new file beside it, which takes its place once it is complete.
void replaceFile(const std::string& name, const std::function<void(LineWriter&)>& compose);

}  // namespace kelpo
