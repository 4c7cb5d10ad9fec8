/*
 * Draws the opening screens of the program on the console, one after another. The title and the
 * credits are fixed pictures that stay up for a time set by WAIT, while the disclaimer stays until
 * the Enter key is pressed. The banner comes last, without a wait, and is still on the screen when
 * COVER returns. The pictures are tables of rows whose width has to match the format that prints
 * them.
 */
#include "deckprep/cover.h"

#include <array>

#include "common/screen.h"
#include "support/failure.h"

namespace kelpo {
namespace {

// clang-format off
constexpr std::array<std::string_view, 24> kTitleScreen{
    R"(                                                               )",
    R"(██████████████████████   QVA presents  ████████████████████████)",
    R"(█                                                             █)",
    R"(█   "RAPIDECK" for preparation of KELPOQRN" INPUT FILE        █)",
    R"(█                                                             █)",
    R"(███████████████████████████████████████████████████████████████)",
    R"(█                                                             █)",
    R"(█       █   █ █████ █     ████   ███   ███  ████  █   █       █)",
    R"(█       █  █  █     █     █   █ █   █ █   █ █   █ ██  █       █)",
    R"(█       ███   ████  █     ████  █   █ █   █ ████  █ █ █       █)",
    R"(█       █  █  █     █     █     █   █ █  █  █  █  █  ██       █)",
    R"(█       █   █ █████ █████ █      ███   ██ █ █   █ █   █       █)",
    R"(█                                                             █)",
    R"(█             █████ ████  █████ █████  ███  ████              █)",
    R"(█             █     █   █   █     █   █   █ █   █             █)",
    R"(█             ████  █   █   █     █   █   █ ████              █)",
    R"(█             █     █   █   █     █   █   █ █  █              █)",
    R"(█             █████ ████  █████   █    ███  █   █             █)",
    R"(█                                                             █)",
    R"(█              Vertical/Horizontal/Slanted Well               █)",
    R"(█             "KELPOQRN" Input File Editing Tool              █)",
    R"(█                        Version 1.0                          █)",
    R"(█                                                             █)",
    R"(███████████████████████████████████████████████████████████████)",
};

// Each row is 63 columns wide, as A63 in COVER expects. A block character takes three bytes in
// UTF-8, so the size of a string is not its width on the screen. The bound must follow the number
// of rows: one that is too large still compiles and leaves empty rows at the end.
constexpr std::array<std::string_view, 20> kCreditScreen{
    "████████████████████████████  QVA  ████████████████████████████",
    "█                                                             █",
    "█                                                             █",
    "█                                                             █",
    "█          Sponsored under a cooperative agreement by         █",
    "█                                                             █",
    "█                           Quorvane                          █",
    "█                                                             █",
    "█                                                             █",
    "█                                                             █",
    "███████████████████████████  OSTREL  ██████████████████████████",
    "█                                                             █",
    "█                                                             █",
    "█                         Developed by                        █",
    "█                                                             █",
    "█                            OSTREL                           █",
    "█                                                             █",
    "█                                                             █",
    "█                                                             █",
    "███████████████████████████████████████████████████████████████",
};

// Raw strings let the quotation marks stand without escapes. These rows have 52 columns, to match
// A52, and not the 63 of the pictures above.
constexpr std::array<std::string_view, 6> kBanner{
    R"(╔══════════════════════════════════════════════════╗)",
    R"(║                                                  ║)",
    R"(║          "RAPIDECK" FOR PREPARATION OF           ║)",
    R"(║               "KELPOQRN" INPUT FILE              ║)",
    R"(║                                                  ║)",
    R"(╚══════════════════════════════════════════════════╝)",
};
// clang-format on

}  // namespace

void COVER(Console& console, Clock& clock) {
  routine("COVER", [&] {
    CLRSCR(console);
    console.write("(6X,A63)", kTitleScreen);
    // 150 hundredths are 1.5 seconds, and the credits get 2. WAIT sleeps in short pieces, so an
    // interrupt does not have to wait for the end of either pause.
    WAIT(clock, 150);

    CLRSCR(console);
    console.write("(/)");
    console.write("(6X,A63)", kCreditScreen);
    WAIT(clock, 200);

    // All six parts of the frame are the same solid block, so their order does not matter here. A
    // height of 20 leaves 18 rows inside, four more than the text fills. The call clears the
    // screen and pauses by itself, so it needs no CLRSCR before it and no WAIT after it.
    showDisclaimer(console, {"█", "█", "█", "█", "█", "█"}, 20);

    CLRSCR(console);
    console.write("(10X,A52)", kBanner);
  });
}

}  // namespace kelpo
