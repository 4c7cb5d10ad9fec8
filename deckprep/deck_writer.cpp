// Every value has its line and its columns, on which deck_reader.cpp and all stored decks rely.
// Answers that the simulator does not need travel on three of the header cards.

#include "deckprep/deck_writer.h"

#include "deckprep/card.h"
#include "deckprep/correlations.h"
#include "deckprep/well_layouts.h"
#include "support/failure.h"

namespace kelpo {
namespace {

// Porosity and the saturations are held in percent, so each passes this along with its value; the
// other quantities go without.
constexpr double kPercent = 100;

void writeAlone(LineWriter& deck, const Quantity& quantity) {
  deck.writeLine(Card().real(F8_2, quantity));
}

// The well's record works out its own HorizontalColumns from the same answers, so grid and well
// agree on the middle columns. In a grid of 11 columns with a well in 5 of them, IW1 is (11 - 5) /
// 2 + 1 = 4, so columns 4 to 8 get DXW and the others DXO.
void writeColumnLengths(const DeckInputs& in, LineWriter& deck) {
  const HorizontalColumns columns(in);
  Card card;
  for (int I = 1; I <= in.NX; ++I) {
    card.real(F8_2,
              {"block length", columns.holdsWell(I) ? columns.DXW : columns.DXO, Keep::Positive});
    // A line holds ten lengths at most. With 11 columns, I = 10 ends the first line and I = 11 the
    // second; the exchange leaves an empty card for the next ten.
    if (I % 10 == 0 || I == in.NX) deck.writeLine(std::exchange(card, Card()));
  }
}

void writeGridGroup(const DeckInputs& in, LineWriter& deck) {
  deck.write("(A80,/,3I5)", in.TITLE, in.NX, in.NY, in.NZ);
  // AREA and PAY stand at fixed columns within this heading. The text before AREA is 39 characters
  // long, so its field takes columns 40 to 49; rewording the heading would move both values.
  deck.writeLine(Card(" SO  SHALE  RESTART  DT (SWITCH)  AREA=")
                     .real({10, 0}, {"area", in.AREA, Keep::PositiveDigits})
                     .text("  PAY=")
                     .real({6, 0}, {"thickness", in.PAY, Keep::PositiveDigits}));
  deck.writeLine("  0    0      1      1");
  deck.writeLine("GRID BLOCK LENGTH");
  // The first number on the card goes with what follows it: 0 with a length for each column, -1
  // with one length for the whole grid. Change them together.
  if (in.isHorizontal()) {
    deck.writeLine("  0   -1   -1");
    writeColumnLengths(in, deck);
  } else {
    deck.writeLine(" -1   -1   -1");
    writeAlone(deck, {"block length", in.DX(), Keep::Positive});
  }
  writeAlone(deck, {"block width", in.DY(), Keep::Positive});
  writeAlone(deck, {"thickness", in.DZ(), Keep::PositiveDigits});
  deck.writeLine("GRID BLOCK LENGTH MODIFICATION (NONE)");
  deck.writeLine("    0    0    0    0");
  deck.writeLine("CAPROCK BASE DEPTH TO TOP OF SAND");
  deck.writeLine("    0");
  writeAlone(deck, {"depth", in.DEPTH});
}

void writeRockGroups(const DeckInputs& in, LineWriter& deck) {
  deck.writeLine("POROSITY AND PERMEABILITY DISTRIBUTIONS");
  deck.writeLine("   -1   -1   -1   -1");
  writeAlone(deck, {"porosity", in.POR, Keep::PositiveDigits, kPercent});
  writeAlone(deck, {"horizontal permeability", in.PERMX, Keep::Nonzero});
  writeAlone(deck, {"horizontal permeability", in.PERMY, Keep::Nonzero});
  writeAlone(deck, {"vertical permeability", in.PERMZ, Keep::Nonzero});
  // The gravity has to be stored itself, because the density written later cannot give it back:
  // gas gravities of 0.700 and 0.701 both come out there as 0.056.
  deck.writeLine(Card("POROSITY AND PERMEABILITY MODIFICATION (NONE)  RHOG=")
                     .real({8, 4}, {"gas gravity", in.RHOG, Keep::Positive})
                     .text(" API=")
                     .real({4, 1}, {"oil gravity", in.API, Keep::Positive})
                     .text(" TEMP=")
                     .real({5, 1}, {"temperature", in.TEMP, Keep::Positive}));
  deck.writeLine("    0    0    0    0    0");
  deck.writeLine("TRANSMISSIBILITY MODIFICATIONS (NONE)");
  deck.writeLine("    0    0    0    0");
}

void writeTableGroup(const DeckInputs& in, LineWriter& deck) {
  deck.writeLine("    SAT     KRO     KRW     KRG     PCOW     PCGO");
  KR(in, deck);
  deck.writeLine("    PBO      MUSLOPE      BSLOP    RSLOPE   PMAX  IREPRS");
  deck.writeLine(Card()
                     .real({9, 1}, {"bubble point", in.PBO})
                     .text("   0.0000460  -0.0000232      0.0")
                     .real({9, 1}, {"highest table pressure", in.PMAX})
                     .text("    0"));
  PVT(in, deck);
  deck.writeLine(" RHOSCO  RHOSCW  RHOSCG");
  // The oil and gas densities follow from the gravities, with a fixed 62.3 for water between them.
  // An API gravity of 35 gives 8831.592 / 166.6 = 53.011, and a gas gravity of 0.7 gives 0.056.
  deck.write("(3F8.3)", single(8831.592 / (double{in.API} + 131.6)), 62.3,
             single(double{in.RHOG} * 1796.256 / 22400));
}

/// The pressure holds at the top of the sand, which is also where the water contact lies.
void writeInitialState(const DeckInputs& in, LineWriter& deck) {
  deck.writeLine("EQUILIBRIUM PRESSURE INITIALIZATION/CONSTANT SATURATION");
  deck.writeLine("    0    0");
  // The gas contact is put 200 ft above the top of the sand, at 80 psi less. A pressure of 2000 at
  // 5000 ft gives 2000, 1920, 5000 and 4800 on this card.
  deck.writeLine(Card()
                     .real(F8_2, {"pressure", in.PRES})
                     .real(F8_2, {"gas-contact pressure", in.PRES - 80})
                     .real(F8_2, {"depth", in.DEPTH})
                     .real(F8_2, {"gas-contact depth", in.DEPTH - 200}));
  Card saturations;
  // Only their position on the card tells the three apart, so the order oil, water, gas must stay.
  for (const float percent : {in.SOPCT, in.SWPCT, in.SGPCT}) {
    saturations.real(F8_2, {"saturation", percent, Keep::Digits, kPercent});
  }
  deck.writeLine(saturations);
}

void writeRunControls(const DeckInputs& in, LineWriter& deck) {
  deck.writeLine("KSN1 KSM1 KCO1  KTR KCOF");
  deck.writeLine("    0    0    0    0    0");
  deck.writeLine("NMAX  FACT1  FACT2  TMAX  WORMAX  GORMAX   PAMIN   PAMAX");
  // TMAX is the one answer in this group. The 16 characters before it put it in columns 17 to 25.
  deck.writeLine(Card(" 9999  1.2    .5")
                     .real({9, 1}, {"production time", in.TMAX})
                     .text("   50.   100000.    0.   10000"));
  deck.writeLine(" MITR   OMEGA   TOL   TOL1   DSMAX  DPMAX");
  deck.writeLine(" 3000    1.7  .001     0.     .05     50.");
}

/// A short first period with the wells, then quiet periods, each followed by a day with reports.
void writePeriods(const DeckInputs& in, LineWriter& deck) {
  // These five answers are written for every kind of well. The rule for the length differs because
  // only a horizontal well has its column lengths worked out from it.
  deck.writeLine(Card("RECURRENT DATA IPRIM=")
                     .integer(1, "production choice", in.IPRIM)
                     .text(" IQTYPE=")
                     .integer(1, "rate control", in.IQTYPE)
                     .text(" WELENGTH=")
                     .real({8, 1}, {"well length", in.WELENGTH,
                                    in.isHorizontal() ? Keep::Positive : Keep::Rounded})
                     .text(" IPAT=")
                     .integer(1, "pattern", in.IPAT)
                     .text(" INJRATE=")
                     .real({8, 0}, {"injection rate", in.INJRATE}));
  deck.writeLine("    1    1    1    1    1    1    1    1    0");
  deck.writeLine("  .01   .001   3.   0.  0.  0.");
  // The wells are written once, after the cards of the first period; the loop below adds none.
  writeWellSection(in, deck);
  // The twelve lengths total 7295 days. With a report day after each and the first .01 they make
  // 7307.01, which is kScheduleEnd, so a changed length needs a changed constant.
  for (const double NSTEPP : {30, 150, 180, 365, 365, 365, 365, 730, 1095, 1095, 1095, 1460}) {
    deck.write("('   0   ',F7.1,'    0    0    0    0    0    0    0')", NSTEPP);
    deck.writeLine("  1.  .01   30.   0.   0.   0.");
    deck.writeLine("   0    1    1    1    1    1    1    1    0");
    deck.writeLine("  1.  .01   3.   0.   0.   0.");
  }
}

}  // namespace

// The order of these calls is the layout of the deck. A group that is moved or added here must be
// moved or added in deck_reader.cpp too, and decks already stored keep the old order.
void WRTFILE(const DeckInputs& in, LineWriter& deck) {
  routine("WRTFILE", [&] {
    writeGridGroup(in, deck);
    writeRockGroups(in, deck);
    writeTableGroup(in, deck);
    writeInitialState(in, deck);
    writeRunControls(in, deck);
    writePeriods(in, deck);
  });
}

}  // namespace kelpo
