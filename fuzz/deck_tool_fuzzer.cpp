// The input is keystrokes, and after a line of %% the text of a file OLD.DAT.

#include <algorithm>
#include <cstdint>

#include "deckprep/deck_tool.h"
#include "fuzz/promises.h"

namespace kelpo::test {
namespace {

/// The tool takes its own deck back without complaint, and the simulator reads it, wells included.
void requireUsable(const std::string& deck) {
  const ScratchFolder folder;
  writeFile("A.DAT", deck);
  const Outcome again = runWithKeys(runDeckTool, "\n2\nA.DAT\n0\n");
  require(again.status == 0, "the tool reads its own deck", again.screen + deck);
  const Outcome run = runBriefly("A.DAT", 0);
  require(run.status == 0, "the simulator reads the tool's deck", run.screen + deck);
}

void tryInput(const std::string& input) {
  constexpr std::string_view kDivider = "\n%%\n";
  const std::size_t divider = std::min(input.find(kDivider), input.size());
  std::string keys = input.substr(0, divider + 1);
  std::ranges::replace(keys, '/', '_');  // No typed name may lead out of the folder.
  const std::string old = input.substr(std::min(divider + kDivider.size(), input.size()));

  const ScratchFolder folder;
  writeFile("OLD.DAT", old);
  const Outcome outcome = runWithKeys(runDeckTool, keys);
  requireOrderlyEnd(outcome);
  require(lastFatalError(outcome).find("floating-point") == std::string::npos,
          "no answer ends in an arithmetic fault", outcome.screen);
  for (const std::string& name : folder.names()) {
    if (name == "OLD.DAT" && readFile(name) == old) continue;
    require(outcome.status == 0, "a failed run changes no file", name);
    requireUsable(readFile(name));
  }
}

}  // namespace
}  // namespace kelpo::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kelpo::test::tryInput(std::string(data, data + size));
  return 0;
}
