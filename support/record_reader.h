#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/free_form.h"
#include "support/text.h"

namespace kelpo {

/// A text file read as lines and free-form records. It counts the lines that it takes, so that
/// every error can say which line to change.
class RecordReader final : public LineSource {
 public:
  /// Takes in the file `name`, which must exist.
  explicit RecordReader(const std::string& name);

  /// Reads `text` and calls it `name`.
  RecordReader(std::string name, const std::string& text);

  std::string readLine(std::string_view expected) override;

  /// The next line, or nothing at the end of the file.
  std::optional<std::string> nextLine();

  /// Reads one free-form record. Each target is an int, a float, a double or a range of them.
  /// `recordName` completes a sentence such as "... needs a number".
  template <class... Targets>
  void read(std::string_view recordName, Targets&&... targets) {
    FreeFormRecord record(*this, recordName);
    recordStart_ = 0;
    (readInto(record, recordName, targets), ...);
  }

  /// Passes over blank lines and tells whether the file ends with them.
  bool onlyBlankLinesLeft();

  void rewind();

  const std::string& name() const { return name_; }

  /// The number of lines taken, which is the number of the line read last.
  int lineNumber() const { return lineNumber_; }

  /// The line read last, as in "FIELD.DAT, line 18".
  std::string place() const;

  /// Where the next line is, or would be at the end of the file.
  std::string nextPlace() const;

  /// Ends the run with a fatal error about the line read last.
  template <class... Pieces>
  [[noreturn]] void refuse(const Pieces&... reason) const {
    fail(concat(reason...));
  }

 private:
  template <class Target>
  void readInto(FreeFormRecord& record, std::string_view recordName, Target& target) {
    if constexpr (std::is_arithmetic_v<Target>) {
      const std::string_view text = record.nextValue();
      if (recordStart_ == 0) recordStart_ = lineNumber_;
      const std::optional<Target> number = parseNumber<Target>(text);
      if (!number) refuseValue(recordName, text);
      target = *number;
    } else {
      for (auto& element : target) readInto(record, recordName, element);
    }
  }

  [[noreturn]] void refuseValue(std::string_view recordName, std::string_view text) const;
  [[noreturn]] void fail(const std::string& reason) const;

  std::string name_;
  std::istringstream stream_;
  std::optional<std::string> lookedAt_;  ///< a line seen by onlyBlankLinesLeft() but not yet taken
  int lineNumber_ = 0;
  int recordStart_ = 0;  ///< the line of the current record's first value
};

}  // namespace kelpo
