#include "sim/driver/title_screens.h"

#include "common/screen.h"
#include "support/text.h"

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

std::vector<std::string> SCREEN3() {
  constexpr int kWidth = 79;
  const std::string border = repeated("─", kWidth - 2);
  std::vector<std::string> lines{"┌" + border + "┐", framedLine("│", kWidth, 29, "DISCLAIMER"),
                                 framedLine("│", kWidth, 0, "")};
  for (const std::string_view text : kDisclaimer) lines.push_back(framedLine("│", kWidth, 2, text));
  lines.push_back("└" + border + "┘");
  return lines;
}

}  // namespace

void showTitleScreens(Console& console, Clock& clock) {
  CLRSCR(console);
  console.write("(6X,A63)", SCREEN1);
  WAIT(clock, 200);

  CLRSCR(console);
  console.write("(6X,A63)", SCREEN2);
  WAIT(clock, 400);

  CLRSCR(console);
  console.write("(/,/)");
  console.write("(1X,A79)", SCREEN3());
  console.pause();
}

}  // namespace kelpo
