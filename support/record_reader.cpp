/*
 * Serves a text line by line and counts the lines taken, so that an error can name its place.
 * Lines are taken through nextLine(), which hands out a line put back by onlyBlankLinesLeft()
 * before it reads the stream. The stream, that line and the count must stay in step, so rewind()
 * resets them together.
 */
#include "support/record_reader.h"

#include <utility>

#include "support/failure.h"
#include "support/files.h"

namespace kelpo {

RecordReader::RecordReader(const std::string& name) : RecordReader(name, contentsOf(name)) {}

RecordReader::RecordReader(std::string name, const std::string& text)
    : name_(std::move(name)), stream_(text) {}

std::optional<std::string> RecordReader::nextLine() {
  // std::exchange leaves lookedAt_ empty, so a line put back is handed out once; a plain move
  // would leave the optional engaged.
  std::optional<std::string> line = lookedAt_ ? std::exchange(lookedAt_, {}) : getLine(stream_);
  checkInterrupt();
  if (line) ++lineNumber_;
  return line;
}

std::string RecordReader::readLine(std::string_view expected) {
  std::optional<std::string> line = nextLine();
  if (!line) {
    throw FatalError(concat("expected ", expected, ", found the end of the file"), nextPlace());
  }
  return std::move(*line);
}

bool RecordReader::onlyBlankLinesLeft() {
  while (std::optional<std::string> line = nextLine()) {
    if (!isBlank(*line)) {
      lookedAt_ = std::move(line);
      // nextLine() counted this line and will count it again when it is taken for good.
      --lineNumber_;
      return false;
    }
  }
  return true;
}

void RecordReader::rewind() {
  // Reading past the end sets failbit, and seekg() does not move a failed stream.
  stream_.clear();
  stream_.seekg(0);
  lookedAt_.reset();
  lineNumber_ = 0;
}

std::string RecordReader::place() const { return concat(name_, ", line ", lineNumber_); }

std::string RecordReader::nextPlace() const { return concat(name_, ", line ", lineNumber_ + 1); }

void RecordReader::refuseValue(std::string_view recordName, std::string_view text) const {
  std::string found = text.empty() ? "a comma in its place" : inQuotes(text);
  if (parseNumber<double>(text)) found += ", which is out of range";
  // A value missing from one line shows only when the record runs into the next.
  if (recordStart_ != lineNumber_)
    found += concat(" (the record starts on line ", recordStart_, ")");
  refuse(recordName, " needs a number, found ", found);
}

void RecordReader::fail(const std::string& reason) const { throw FatalError(reason, place()); }

}  // namespace kelpo
