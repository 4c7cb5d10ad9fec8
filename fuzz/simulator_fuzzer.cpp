// The input is a deck.

#include <cstdint>

#include "fuzz/promises.h"

// Writes the input to A.DAT in a folder shared by all calls, runs it briefly, and checks the
// ending and the deck.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelpo::test;
  static const ScratchFolder folder;
  const std::string deck(data, data + size);
  writeFile("A.DAT", deck);
  requireOrderlyEnd(runBriefly("A.DAT", 4));
  require(readFile("A.DAT") == deck, "the deck is unharmed", deck);
  return 0;
}
