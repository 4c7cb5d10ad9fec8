// Changing bytes at random mostly makes a record unreadable. Most mutations here put an awkward
// number in the place of another number, so that the input gets as far as the arithmetic.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "support/free_form.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  // clang-format off
  constexpr std::array kNumbers{
      "0", "1", "2", "3", "4", "5", "8", "16", "17", "20", "21",
      "-1", "-2", "-3", "-11", "-12", "-13",
      ".001", ".05", ".5", "1.1", "12.5", "33.333", "45", "90", "99.99", "100", "180", "270", "360",
      "999.96", "7307", "9999.999", "12000", "99999", "-5000", "2147483647", "-2147483648",
      "1E-44", "1E-38", "1E-9", "1E9", "1E19", "3E38", "-3E38", "1D300", "9999999999*1"};
  // clang-format on
  std::minstd_rand random(seed);
  std::string text(data, data + size);
  const int attempts = size == 0 || random() % 4 == 0 ? 0 : 20;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const std::size_t start = text.find_last_of(" \r\n", random() % size) + 1;
    const std::size_t length = std::min(text.find_first_of(" \r\n", start), size) - start;
    if (!kelpo::parseNumber<double>(text.substr(start, length))) continue;
    text.replace(start, length, kNumbers[random() % kNumbers.size()]);
    text.resize(std::min(text.size(), room));
    std::ranges::copy(text, data);
    return text.size();
  }
  return LLVMFuzzerMutate(data, size, room);
}
