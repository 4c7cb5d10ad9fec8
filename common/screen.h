// What the title screens of both programs share.
#pragma once

#include <string_view>

#include "support/clock.h"
#include "support/console.h"

namespace kelpo {

/// Clears the screen and puts the cursor at its top left.
void CLRSCR(Console& console);

/// Returns once more than NHUND hundredths of a second have passed.
void WAIT(Clock& clock, int NHUND);

/// The characters of a box.
struct Frame {
  std::string_view topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

/// Clears the screen, shows the disclaimer in a box of `height` lines, at least 16, and waits for
/// the Enter key.
void showDisclaimer(Console& console, const Frame& frame, int height);

}  // namespace kelpo
