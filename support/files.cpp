#include "support/files.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "support/failure.h"
#include "support/text.h"

namespace kelpo {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(std::string_view action, const std::string& name, std::string_view cause) {
  throw FatalError(concat("cannot ", action, " ", inQuotes(name), ": ", cause));
}

/// Fails with the cause that errno holds.
[[noreturn]] void failOnFile(std::string_view action, const std::string& name) {
  const int cause = errno;
  checkInterrupt();  // An interrupt makes a waiting call fail.
  fail(action, name, std::generic_category().message(cause));
}

/// The path that writing to `name` would reach, also through a link whose target is yet to be made.
fs::path resolved(const std::string& name) {
  constexpr int kMostLinks = 40;
  std::error_code error;
  fs::path path = fs::absolute(name, error);
  for (int links = 0; links < kMostLinks && fs::is_symlink(path, error); ++links) {
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  fs::path canonical = fs::weakly_canonical(path, error);
  return error ? path : canonical;
}

/// Creates a file beside `target` under a name that nothing has yet, and stores the name in `path`.
std::FILE* createBeside(const fs::path& target, fs::path& path) {
  for (int attempt = 1;; ++attempt) {
    path = concat(target.string(), ".part", attempt);
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (file != nullptr || errno != EEXIST) return file;
  }
}

}  // namespace

std::string typedFileName(std::string_view line, int width) {
  // The operating system would end the name at a NUL; everything here must see the same name.
  return std::string(trimmedRight(firstColumns(line.substr(0, line.find('\0')), width)));
}

bool fileExists(const std::string& name) {
  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  return fs::exists(status) && !fs::is_directory(status);
}

bool sameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  return fs::equivalent(first, second, error) || resolved(first) == resolved(second);
}

// Not through a file stream, which in some libraries takes a read error for the end of the file.
std::string contentsOf(const std::string& name) {
  const OpenFile file(std::fopen(name.c_str(), "rb"));
  if (!file) failOnFile("open", name);
  std::string contents;
  std::array<char, BUFSIZ> buffer;
  while (std::feof(file.get()) == 0) {
    checkInterrupt();
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (std::ferror(file.get()) != 0) failOnFile("read", name);
    contents.append(buffer.data(), count);
  }
  return contents;
}

OutputFile::OutputFile(const std::string& name)
    : OutputFile(name, std::fopen(name.c_str(), "wb")) {}

OutputFile::OutputFile(std::string name, std::FILE* file) : name_(std::move(name)), file_(file) {
  if (!file_) failOnFile("create", name_);
}

void OutputFile::writeLine(std::string_view line) {
  checkInterrupt();
  for (const std::string_view text : {line, std::string_view("\r\n")}) {
    if (text.empty()) continue;
    if (std::fwrite(text.data(), text.size(), 1, file_.get()) != 1) failOnFile("write", name_);
  }
}

void OutputFile::close() {
  if (std::fclose(file_.release()) != 0) failOnFile("write", name_);
}

void replaceFile(const std::string& name, const std::function<void(LineWriter&)>& compose) {
  const fs::path target = resolved(name);
  std::error_code error;
  const fs::file_status old = fs::status(target, error);
  if (target.empty() || (fs::exists(old) && !fs::is_regular_file(old))) {
    fail("replace", name, "it is not an ordinary file");
  }
  // A rename would pass over the protection of the old file.
  if (fs::exists(old)) OutputFile(name, std::fopen(target.string().c_str(), "r+b")).close();
  fs::path draft;
  OutputFile file(name, createBeside(target, draft));
  try {
    if (fs::exists(old)) fs::permissions(draft, old.permissions(), error);
    compose(file);
    file.close();
    fs::rename(draft, target, error);
    if (error) fail("replace", name, error.message());
  } catch (...) {
    fs::remove(draft, error);
    throw;
  }
}

}  // namespace kelpo
