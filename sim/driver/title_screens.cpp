/*
 * Puts up three opening screens in a fixed order: two framed pictures held as constant text, then
 * a disclaimer. Each picture is written to a cleared console and held by a wait on the given
 * clock, so both the console and the clock must be ready before the call. The picture width is
 * fixed twice, in the drawn rows and in the output format, and the two have to agree.
 */
#include "sim/driver/title_screens.h"

#include <array>

#include "common/screen.h"

namespace kelpo {
namespace {

// clang-format off
constexpr std::array<std::string_view, 20> SCREEN1{
    "╔═════════════════════   QVA presents  ═══════════════════════╗",
    "║                                                             ║",
    "║      KELPOQRN, a Three-Dimensional Black-Oil Simulator      ║",
    "║                                                             ║",
    "╠═════════════════════════════════════════════════════════════╣",
    "║                                                             ║",
    "║                                                             ║",
    "║                                                             ║",
    "║    █   █ █████ █     ████   ███         ███  ████  █   █    ║",
    "║    █  █  █     █     █   █ █   █       █   █ █   █ ██  █    ║",
    "║    ███   ████  █     ████  █   █  ███  █   █ ████  █ █ █    ║",
    "║    █  █  █     █     █     █   █       █  █  █  █  █  ██    ║",
    "║    █   █ █████ █████ █      ███         ██ █ █   █ █   █    ║",
    "║                                                             ║",
    "║                                                             ║",
    "║               Vertical/Horizontal/Slant Well                ║",
    "║                    Reservoir Simulator                      ║",
    "║                        Version 1.3.1                        ║",
    "║                                                             ║",
    "╚═════════════════════════════════════════════════════════════╝",
};

// A row fills 63 columns, two of border and 61 between them. In UTF-8 a box character takes three
// bytes, so size() of a row exceeds its width and does not show whether the frame lines up. A row
// left out still compiles and leaves an empty string at the end of the array.
constexpr std::array<std::string_view, 20> SCREEN2{
    "╔═════════════════════════════════════════════════════════════╗",
    "║                                                             ║",
    "║                                                             ║",
    "║                                                             ║",
    "║                         Sponsored by                        ║",
    "║                                                             ║",
    "║                        Quorvane (QVA)                       ║",
    "║                                                             ║",
    "║                                                             ║",
    "║                                                             ║",
    "╠═════════════════════════════════════════════════════════════╣",
    "║                                                             ║",
    "║                                                             ║",
    "║                         Developed by                        ║",
    "║                                                             ║",
    "║                            OSTREL                           ║",
    "║                                                             ║",
    "║                                                             ║",
    "║                                                             ║",
    "╚═════════════════════════════════════════════════════════════╝",
};
// clang-format on

/// The frame of the disclaimer.
constexpr Frame SCREEN3{"┌", "┐", "└", "┘", "─", "│"};

}  // namespace

void showTitleScreens(Console& console, Clock& clock) {
  CLRSCR(console);
  // By the Fortran rule the format starts again for each string, so the 20 rows become 20 lines,
  // each 6 + 63 = 69 columns wide.
  console.write("(6X,A63)", SCREEN1);
  // Without this wait the next CLRSCR would wipe the picture as soon as it was drawn.
  WAIT(clock, 200);

  CLRSCR(console);
  console.write("(6X,A63)", SCREEN2);
  WAIT(clock, 400);

  // No wait follows, so control returns to the caller as soon as showDisclaimer does.
  showDisclaimer(console, SCREEN3, 16);
}

}  // namespace kelpo
