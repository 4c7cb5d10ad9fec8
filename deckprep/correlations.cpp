/*
 * Works out the saturation, oil, water and gas tables of a deck and writes them as fixed-column
 * cards. KR and PVT are separate entry points that read DeckInputs and append lines to the writer.
 * The oil and gas tables step through the same pressures, and each row first finds the dissolved
 * gas or the deviation factor, on which its other entries depend. Card refuses an entry that does
 * not fit its field, and PVT turns such a failure into one message about the inputs.
 */
#include "deckprep/correlations.h"

#include <array>
#include <cmath>

#include "deckprep/card.h"
#include "support/arithmetic.h"
#include "support/failure.h"

namespace kelpo {
namespace {

// The list starts above zero because BG divides by the pressure. RDFILE takes 31 table lines back
// from a deck, 14 of oil, 3 of water and 14 of gas, so its line numbers depend on there being 13
// pressures here.
constexpr std::array<double, 13> kPressures{14.7,
                                            500,
                                            1000,
                                            1500,
                                            2000,
                                            2500,
                                            3000,
                                            3500,
                                            4000,
                                            4500,
                                            5000,
                                            5500,
                                            double{kHighestPressure}};

/// Each named quantity is held in single precision, and each formula worked in double.
double held(double value) { return double{single(value)}; }

Quantity entry(double value, Keep keep = Keep::Rounded) {
  return {"table entry", single(value), keep};
}

double degreesRankine(const DeckInputs& in) { return held(double{in.TEMP} + 460); }

void writeSaturationRow(LineWriter& deck, const std::array<double, 6>& row) {
  Card card;
  for (const double value : row) card.real(F8_2, entry(value));
  deck.writeLine(card);
}

/// Vasquez and Beggs (1980): dissolved gas is a GGS P^b exp(c API / TR), and C1 to C3 give BO.
struct OilCoefficients {
  double a, b, c, C1, C2, C3;
};
constexpr OilCoefficients kUpTo30Api{0.0362, 1.0937, 25.72, 4.677E-4, 1.751E-5, -1.811E-8};
constexpr OilCoefficients kAbove30Api{0.0178, 1.187, 23.931, 4.670E-4, 1.100E-5, 1.337E-9};

/// Beggs and Robinson (1975), cp.
double oilViscosity(double API, double TEMP, double RS) {
  const double Y = held(std::pow(10, 3.0324 - 0.02023 * API));
  const double MUOD = held(std::pow(10, Y / std::pow(TEMP, 1.163)) - 1);  // without gas
  const double A = held(10.715 / std::pow(RS + 100, 0.515));
  const double B = held(5.44 / std::pow(RS + 150, 0.338));
  // Without dissolved gas A and B are both close to 1, as 100^0.515 is about 10.715 and 150^0.338
  // about 5.44, so the result falls back to MUOD.
  return A * std::pow(MUOD, B);
}

void writeOilTable(const DeckInputs& in, LineWriter& deck) {
  const double API = in.API;
  const double TEMP = in.TEMP;
  // The gas gravity at separator conditions; 0.5640802 is the separator pressure over 114.7 psia.
  const double GGS = held(double{in.RHOG} * (1 + 5.912E-5 * API * TEMP * std::log10(0.5640802)));
  // The logarithm is about -0.2487, so the correction lowers the gravity, and would bring it to
  // zero where API times TEMP reaches about 68,000. BO divides by it.
  if (GGS <= 0) throw FatalError("the corrected gas gravity is not positive");
  const auto& [a, b, c, C1, C2, C3] = API <= 30 ? kUpTo30Api : kAbove30Api;

  deck.writeLine("    P      MUO      BO      RSO");
  for (const double P : kPressures) {
    const double RS = held(a * GGS * std::pow(P, b) * std::exp(c * API / degreesRankine(in)));
    const double BO = 1 + C1 * RS + (TEMP - 60) * (API / GGS) * (C2 + C3 * RS);
    deck.writeLine(Card()
                       .real({8, 0}, entry(P))
                       .real({9, 2}, entry(oilViscosity(API, TEMP, RS), Keep::Positive))
                       .real({9, 3}, entry(BO, Keep::Positive))
                       .real({8, 1}, entry(RS)));
  }
}

/// Dranchuk, Purvis and Robinson (1974), solved for the reduced density by Newton's method.
double deviationFactor(double TPR, double PPR) {
  constexpr int kMostSteps = 100;
  const double E1 = held(0.3151 * TPR - 1.0467 - 0.5783 / squared(TPR));
  const double E2 = held(0.5353 * TPR - 0.6123);
  const double E3 = held(0.6816 / squared(TPR));
  // The first guess is the density of an ideal gas, whose deviation factor is 1.
  double RHOR = held(0.27 * PPR / TPR);
  for (int step = 0; step < kMostSteps; ++step) {
    const double R2 = squared(RHOR);
    const double R3 = R2 * RHOR;
    const double decay = std::exp(-0.6845 * R2);
    const double F = held(0.06423 * squared(R3) + E2 * R3 + E1 * R2 + TPR * RHOR +
                          E3 * R3 * (1 + 0.6845 * R2) * decay - 0.27 * PPR);
    // The derivative of F by RHOR, which must change together with F: 0.38538 is 6 times 0.06423,
    // and 1.369 is twice 0.6845.
    const double slope = held(0.38538 * R3 * R2 + 3 * E2 * R2 + 2 * E1 * RHOR + TPR +
                              E3 * R2 * (3 - 0.6845 * R2 * (1.369 * R2 - 3)) * decay);
    RHOR = held(RHOR - F / slope);
    // The step is measured against the updated density. A NaN fails this comparison, so it ends in
    // the throw below and not in a table.
    if (std::abs(F / slope / RHOR) <= 0.001) return held(0.27 * PPR / (TPR * RHOR));
  }
  throw FatalError("the deviation factor does not converge");
}

/// Lee, Gonzalez and Eakin (1966), cp.
double gasViscosity(double RHOG, double TR, double P, double Z) {
  const double MW = held(28.8 * RHOG);
  const double K = held((9.4 + 0.02 * MW) * std::pow(TR, 1.5) / (209 + 19 * MW + TR) / 10000);
  const double XV = held(3.5 + 986 / TR + 0.01 * MW);
  const double YV = held(2.4 - 0.2 * XV);
  const double RHOGAS = held(P * MW / (669.8 * Z * TR));  // g/cm3
  return K * std::exp(XV * std::pow(RHOGAS, YV));
}

void writeGasTable(const DeckInputs& in, LineWriter& deck) {
  constexpr double kRockCompressibility = 3.0E-6;  // 1/psi
  const double RHOG = in.RHOG;
  const double TR = degreesRankine(in);
  // Standing's pseudo-critical temperature and pressure.
  const double TPC = held(168 + 325 * RHOG - 12.5 * squared(RHOG));
  const double PPC = held(677 + 15 * RHOG - 37.5 * squared(RHOG));

  deck.writeLine("    P      MUG       BG        CR");
  for (const double P : kPressures) {
    const double Z = deviationFactor(held(TR / TPC), held(P / PPC));
    // BG compares the gas volume with that at 14.7 psi and 530 degrees Rankine, so at 70 degrees
    // Fahrenheit and 14.7 psi it equals Z. Keep::Positive refuses an entry that would print as
    // zero.
    deck.writeLine(Card()
                       .real({8, 0}, entry(P))
                       .real({10, 5}, entry(gasViscosity(RHOG, TR, P, Z), Keep::Positive))
                       .real({10, 6}, entry(Z * TR * 14.7 / (530 * P), Keep::Positive))
                       .real({10, 7}, entry(kRockCompressibility))
                       .real({10, 7}, entry(Z)));  // for the user; the simulator does not read it
  }
}

}  // namespace

void KR(const DeckInputs& in, LineWriter& deck) {
  routine("KR", [&] {
    // The gas-oil capillary pressure is constant: one that fell as gas came in would be unstable.
    constexpr double PCGO = 4;
    for (int I = 0; I < 10; ++I) {
      const double S = held(0.1 * I);
      const double KRO = std::min(1.0, std::pow(S / 0.8, 4));
      // Below S = 0.2 the even power gives a small positive number, 0.0039 at S = 0, which two
      // decimals print as 0.00.
      const double KRW = std::pow((S - 0.2) / 0.8, 4);
      const double KRG = std::min(1.0, std::pow(S, 3) * (2 - S));
      // The logarithm needs a positive PERMX. At 10 md it is zero: S = 0.2 then gives X = 55 and
      // an entry of 12 * 55 + 4 = 664, while from S = 0.8 on X is negative and the entry stays at
      // 4.
      const double X = held(75 - 28 * std::log(double{in.PERMX} / 10) * 0.4342162 - 100 * S);
      writeSaturationRow(deck, {S, KRO, KRW, KRG, 12 * std::max(0.0, X) + 4, PCGO});
    }
    // The last row lies above 1, so that a saturation of 1 still falls inside the table.
    writeSaturationRow(deck, {1.1, 1, 1, 1, 4, PCGO});
  });
}

// RDFILE calls this again and compares the lines with those in the deck, to tell whether the
// temperature came from the depth. A change to any printed digit breaks that match for decks
// already written.
void PVT(const DeckInputs& in, LineWriter& deck) {
  routine("PVT", [&] {
    try {
      writeOilTable(in, deck);
      deck.writeLine("    P      MUW      BW      RSW");
      deck.writeLine("    0      1.0      1.0      0.");
      // Water is constant, so two rows are enough. This 6000 is plain text and must follow
      // kHighestPressure by hand.
      deck.writeLine("  6000.    1.0      1.0      0.");
      writeGasTable(in, deck);
    } catch (const FatalError&) {
      throw FatalError(
          "The correlations give no usable table for this temperature and these gravities.");
    }
  });
}

}  // namespace kelpo
