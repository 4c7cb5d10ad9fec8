// The ways in which a program ends early. Each is an exception, so that every open file is closed
// on the way to main.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kelpo {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitInterrupted = 1;
inline constexpr int kExitFatal = 4;

/// An error that ends the run with kExitFatal. what() is the reason.
class FatalError : public std::runtime_error {
 public:
  /// `place` tells the user where to look, as in "FIELD.DAT, line 18".
  explicit FatalError(const std::string& reason, std::string place = {});

  /// Gives a place to an error that has none yet.
  void locate(std::string place);

  /// Adds a line below the reason.
  void remark(std::string text);

  /// Notes a routine that the error leaves, innermost first.
  void leave(std::string_view routineName);

  /// The message, line by line.
  std::vector<std::string> report() const;

 private:
  std::string place_;
  std::string remark_;
  std::vector<std::string> callChain_;
};

/// Ends the program with `status`; whatever had to be said is on the screen already.
struct ProgramStop {
  int status;
};

/// Throws FatalError when a division by zero, an overflow or an invalid operation has happened
/// since the last check. Underflow is harmless.
void checkArithmetic();

/// Asks the program to stop at its next checkInterrupt(). Safe in a signal handler.
void requestInterrupt() noexcept;

/// Throws ProgramStop when an interrupt is pending. Every loop that can take long calls it.
void checkInterrupt();

/// Runs `body` as the routine `name`: a fatal error inside it names it and its callers, and so
/// does an arithmetic fault.
template <class Body>
auto routine(std::string_view name, Body&& body) {
  checkInterrupt();
  checkArithmetic();  // A fault that is pending here is the caller's.
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
      body();
      checkArithmetic();
    } else {
      auto result = body();
      checkArithmetic();
      return result;
    }
  } catch (FatalError& error) {
    error.leave(name);
    throw;
  }
}

/// Runs `body`; a fatal error from it that names no place gets the one that `place()` returns.
template <class Place, class Body>
void locatingErrors(Place&& place, Body&& body) {
  try {
    body();
    checkArithmetic();
  } catch (FatalError& error) {
    error.locate(place());
    throw;
  }
}

}  // namespace kelpo
