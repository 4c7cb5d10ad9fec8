#include "deckprep/well_layouts.h"

#include <cmath>

#include "support/number_format.h"

namespace kelpo {
namespace {

/// The productivity index of `length` ft of a well of radius 0.25 ft, in rock with the two given
/// permeabilities across it.
Quantity productivityIndex(float K1, float K2, float length, double equivalentRadius) {
  const double index = 0.00708 * std::sqrt(double{K1} * double{K2}) * double{length} /
                       std::log(4 * equivalentRadius);
  return {"well's productivity index", single(index), Keep::Nonzero};
}

Card withRate(Card start, const RateRecord& record, float rate) {
  return start.text(record.before).real(kRateField, {"rate", rate}).text(record.after);
}

void writeLayerRecord(const DeckInputs& in, float PWF, LineWriter& deck) {
  const Quantity WPI = productivityIndex(in.PERMX, in.PERMY, in.PAY, 0.2 * double{in.DX()});
  deck.writeLine(Card().real(F8_2, WPI).real(F8_2, {"flowing pressure", PWF}));
}

void writeVerticalProducer(const DeckInputs& in, LineWriter& deck) {
  deck.write("('RATES --  ',/,'    1    0    0',/,'PROD1')");
  deck.writeLine(in.hasRateLimit() ? withRate(Card(), kVerticalProducer[in.IQTYPE - 1], in.QMAX)
                                   : Card("   6    6    1    1   -11   0    0      0      0"));
  writeLayerRecord(in, in.PWF, deck);
}

void writeHorizontalProducer(const DeckInputs& in, LineWriter& deck) {
  const HorizontalColumns columns(in);
  const Quantity WPI = productivityIndex(in.PERMY, in.PERMZ, columns.DXW,
                                         0.14 * std::hypot(double{in.DY()}, double{in.PAY}));
  deck.write("('RATES --',/,'    0    1    0',/,'PROD1')");
  deck.writeLine(
      withRate(Card(integerField(columns.NWB, 5)), kHorizontalProducer[in.IQTYPE - 1], in.QMAX));
  for (int I = columns.IW1; columns.holdsWell(I); ++I) {
    deck.writeLine(Card(integerField(I, 5))
                       .text("    5    1")
                       .real({9, 3}, WPI)
                       .real({9, 1}, {"flowing pressure", in.PWF}));
  }
}

/// A corner injector serves four patterns, so a quarter of its water enters this one. The producer
/// takes what its injectors give.
void writeFiveSpot(const DeckInputs& in, LineWriter& deck) {
  const auto writeWell = [&](std::string_view name, const RateRecord& record, float rate) {
    deck.writeLine(name);
    deck.writeLine(withRate(Card(), record, rate));
    writeLayerRecord(in, 0, deck);
  };
  const float quarter = in.INJRATE / 4;
  if (in.IPAT == 2) {
    deck.write("('No. Vert. Horiz. Slant      QUARTER 5 SPOT',/,'     2      0      0')");
    writeWell("INJ1", {"  1  1  1  1  2  0.", "  0.  0."}, -quarter);
    writeWell("PROD1", {" 11  11  1  1  1  0  0  0 ", ""}, quarter);
  } else {
    deck.write("('No. Vert. Horiz. Slant       FULL 5 SPOT',/,'     5      0      0')");
    writeWell("PROD1", {" 6  6  1  1  1  0  0  0 ", ""}, in.INJRATE);
    writeWell("INJ1", {" 1  1  1  1  2  0 ", "  0  0"}, -quarter);
    writeWell("INJ2", {" 1 11  1  1  2  0 ", "  0  0"}, -quarter);
    writeWell("INJ3", {"11  1  1  1  2  0 ", "  0  0"}, -quarter);
    writeWell("INJ4", {"11 11  1  1  2  0 ", "  0  0"}, -quarter);
  }
}

/// As many columns as the well touches, or one fewer where that centres it.
int wellColumnCount(const DeckInputs& in) {
  int NWB = static_cast<int>(in.WELENGTH / in.DX());
  if (std::fmod(in.WELENGTH, in.DX()) != 0) ++NWB;
  if ((in.NX - NWB) % 2 != 0) --NWB;
  return NWB > 0 ? NWB : 2;  // In an even number of columns, two are the fewest that lie centred.
}

}  // namespace

HorizontalColumns::HorizontalColumns(const DeckInputs& in) {
  NWB = wellColumnCount(in);
  IW1 = (in.NX - NWB) / 2 + 1;
  DXW = in.WELENGTH / static_cast<float>(NWB);
  DXO = NWB < in.NX ? (in.SIDE() - in.WELENGTH) / static_cast<float>(in.NX - NWB) : 0;
}

void writeWellSection(const DeckInputs& in, LineWriter& deck) {
  if (in.isHorizontal()) {
    writeHorizontalProducer(in, deck);
  } else if (in.isWaterflood()) {
    writeFiveSpot(in, deck);
  } else {
    writeVerticalProducer(in, deck);
  }
}

}  // namespace kelpo
