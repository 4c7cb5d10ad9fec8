// What the title screens of both programs share.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/clock.h"
#include "support/console.h"

namespace kelpo {

/// Clears the screen and puts the cursor at its top left.
void CLRSCR(Console& console);

/// Returns once more than NHUND hundredths of a second have passed.
void WAIT(Clock& clock, int NHUND);

/// `text` set `indent` columns into a line of `width` columns that has `edge` at both ends.
std::string framedLine(std::string_view edge, int width, int indent, std::string_view text);

/// The same with `text` in the middle of the line.
std::string centredLine(std::string_view edge, int width, std::string_view text);

/// The twelve lines of the disclaimer, none wider than 72 columns.
inline constexpr std::array<std::string_view, 12> kDisclaimer = {
    "This program was prepared as an account of work sponsored by Quorvane.",
    "It is provided as it is. Neither the sponsor nor the developer, nor any",
    "of their employees, makes any warranty, express or implied, as to the",
    "accuracy, completeness or usefulness of the program or of its results,",
    "or accepts any liability for loss or damage that arises from their use.",
    "",
    "A simulation is only as good as the data that it is given and the",
    "assumptions of its method. The results are estimates: check them against",
    "field data and engineering judgement before you base a decision on them.",
    "",
    "The mention of a method or a product does not mean that the sponsor",
    "recommends it.",
};

}  // namespace kelpo
