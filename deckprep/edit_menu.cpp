/*
 * Lets the user change answers one at a time, then checks them as a whole. Each round shows all
 * the items with their present values, reads a number and changes that item in place. Unlike the
 * questions for a new deck, a change is not judged when it is typed; the rules are applied only
 * when the user says that all is done, and a refusal leads back to the menu.
 */
#include "deckprep/edit_menu.h"

#include <array>
#include <cmath>
#include <variant>

#include "deckprep/deck_rules.h"
#include "support/failure.h"
#include "support/text.h"

namespace kelpo {
namespace {

constexpr int kLabelWidth = 35;
constexpr std::string_view kTitleLabel = "  (1) TITLE OF SIMULATION";

struct NumberItem {
  // The variant tells whether the item is a float or an int, so one table serves both for showing
  // and for reading.
  std::variant<float DeckInputs::*, int DeckInputs::*> field;
  std::string_view label;
  std::string_view prompt = label;
};

constexpr int kFirstNumberItem = 2;
constexpr int kDone = 20;
// The place in the table is the item's number less 2, so item 18 is at index 16. A new item needs
// its place here, the matching number in its label, and a higher kDone.
constexpr std::array<NumberItem, kDone - kFirstNumberItem> kNumberItems{{
    {&DeckInputs::AREA, "  (2) FIELD AREA (ACRE)"},
    {&DeckInputs::PAY, "  (3) PAY THICKNESS (FEET)"},
    {&DeckInputs::DEPTH, "  (4) FORMATION DEPTH (FEET)"},
    {&DeckInputs::TEMP, "  (5) FORMATION TEMPERATURE (F)"},
    {&DeckInputs::PRES, "  (6) FORMATION PRESSURE (PSI)"},
    {&DeckInputs::POR, "  (7) POROSITY (%)"},
    {&DeckInputs::PERMX, "  (8) PERMEABILITY (MD) HORIZONTAL"},
    {&DeckInputs::PERMZ, "  (9) PERMEABILITY (MD) VERTICAL"},
    {&DeckInputs::API, "  (10) OIL GRAVITY (API)"},
    {&DeckInputs::RHOG, "  (11) GAS GRAVITY (AIR GRAVITY=1)", "  (11) GAS GRAVITY (AIR = 1)"},
    {&DeckInputs::SOPCT, "  (12) OIL SATURATION (%)"},
    {&DeckInputs::SWPCT, "  (13) WATER SATURATION (%)"},
    {&DeckInputs::SGPCT, "  (14) GAS SATURATION (%)"},
    {&DeckInputs::PBO, "  (15) BUBBLE POINT PRESSURE (PSI)"},
    {&DeckInputs::IPRIM, "  (16) PRIMARY PROD=1; WATERFLOOD=2"},
    {&DeckInputs::IPAT, "  (17) 5-SPOT=1; QUARTER 5-SPOT=2"},
    {&DeckInputs::INJRATE, "  (18) INJECTION RATE BPD/5-SPOT"},
    {&DeckInputs::TMAX, "  (19) MAXIMUM PRODUCTION RUN(DAYS)"},
}};

/// Shows the menu and returns the number typed, which need not be whole.
float DISPLAY(Console& console, const DeckInputs& in) {
  return routine("DISPLAY", [&] {
    console.writeFreeForm("WHICH DATA YOU LIKE TO CHANGE ?");
    console.writeFreeForm("  (0) ABORT");
    console.writeFreeForm(padded(kTitleLabel, kLabelWidth));
    console.writeFreeForm(in.TITLE);
    for (const NumberItem& item : kNumberItems) {
      std::visit(
          [&](auto field) { console.writeFreeForm(padded(item.label, kLabelWidth), in.*field); },
          item.field);
    }
    console.writeFreeForm("  (20) ALL CHANGES DONE");
    console.writeFreeForm(" ");
    // Only a warning, because saturations change one by one: going from 50, 30, 20 to 60, 20, 20
    // passes through a sum of 110.
    if (const SaturationSum sum = saturationSum(in); sum != SaturationSum::Right) {
      console.write("(1X,'Warning SO + SW + SG are ',A4,' than 100%',/)",
                    sum == SaturationSum::TooHigh ? "more" : "less");
    }
    return console.readNumber<float>();
  });
}

template <class Number>
void readInto(Console& console, Number& value) {
  value = console.readNumber<Number>();
}

/// Changes item NITEM. Nothing else follows from it, except that PERMY stays equal to PERMX.
void EDFILE(Console& console, int NITEM, DeckInputs& in) {
  routine("EDFILE", [&] {
    if (NITEM < kFirstNumberItem) {
      console.writeFreeForm(padded(kTitleLabel, kLabelWidth));
      console.writeFreeForm(" ");
      in.TITLE = console.readText(kTitleWidth);
      return;
    }
    const NumberItem& item = kNumberItems[NITEM - kFirstNumberItem];
    console.writeFreeForm(padded(item.prompt, kLabelWidth));
    std::visit([&](auto field) { readInto(console, in.*field); }, item.field);
    // PERMY has no item of its own. PERMZ keeps its value here, whereas the question for a new
    // deck sets it to a tenth.
    if (item.field == decltype(item.field)(&DeckInputs::PERMX)) in.PERMY = in.PERMX;
  });
}

std::optional<std::string> whyNotDone(const DeckInputs& in) {
  // The sum comes first, so its message is the one shown when other answers are wrong too.
  switch (saturationSum(in)) {
    case SaturationSum::TooHigh:
      return "SO + SW + SG ARE GREATER THAN 100 %";
    case SaturationSum::TooLow:
      return "SO + SW + SG ARE LESS THAN 100 %";
    default:
      return whyUnwritable(in);
  }
}

}  // namespace

void editAnswers(Console& console, DeckInputs& in) {
  while (true) {
    const float NITEM = DISPLAY(console, in);
    if (NITEM != std::trunc(NITEM)) continue;  // A value, typed in place of its item.
    if (NITEM == 0) throw ProgramStop{kExitNormal};
    // These bounds keep EDFILE() inside its table. A negative number only shows the menu again,
    // and anything from 20 up means done, so 25 does the same as 20.
    if (NITEM > 0 && NITEM < kDone) EDFILE(console, static_cast<int>(NITEM), in);
    if (NITEM < kDone) continue;

    const std::optional<std::string> reason = whyNotDone(in);
    if (!reason) return;
    console.writeFreeForm(*reason);
    console.pause();
  }
}

}  // namespace kelpo
