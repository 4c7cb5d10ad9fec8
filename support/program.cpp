#include "support/program.h"

#include <unistd.h>

#include <cfenv>
#include <csignal>
#include <iostream>
#include <thread>

#include "support/failure.h"

namespace kelpo {
namespace {

class SteadyClock final : public Clock {
 public:
  Duration now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
  void sleep(Duration duration) override { std::this_thread::sleep_for(duration); }
};

void handleSignals() {
  // Without SA_RESTART, so that Ctrl-C also ends a read that waits at a prompt.
  struct sigaction action {};
  action.sa_handler = [](int) { requestInterrupt(); };
  sigaction(SIGINT, &action, nullptr);
  // A file that may not grow is a failed write, and a screen that nobody reads is no reason to
  // leave the files half written.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

int report(const FatalError& error, Console& console) {
  for (const std::string& line : error.report()) console.writeLine(' ' + line);
  return kExitFatal;
}

}  // namespace

int runProgram(const Program& program, Console& console, Clock& clock) {
  int status = kExitNormal;
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    routine("_MAIN", [&] { program(console, clock); });
  } catch (const ProgramStop& stop) {
    status = stop.status;
  } catch (const FatalError& error) {
    status = report(error, console);
  } catch (const std::exception& error) {
    status = report(FatalError(error.what(), "internal error"), console);
  }
  console.endLine();
  return status;
}

int runOnTerminal(const Program& program) {
  handleSignals();
  Console console(std::cin, std::cout, isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0);
  SteadyClock clock;
  return runProgram(program, console, clock);
}

}  // namespace kelpo
