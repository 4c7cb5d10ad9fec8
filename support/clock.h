#pragma once

#include <chrono>

namespace kelpo {

/// Elapsed time, which neither midnight nor a change of the time of day disturbs.
class Clock {
 public:
  using Duration = std::chrono::steady_clock::duration;

  virtual ~Clock() = default;

  /// The time since some fixed moment.
  virtual Duration now() const = 0;

  virtual void sleep(Duration duration) = 0;
};

}  // namespace kelpo
