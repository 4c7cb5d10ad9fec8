/*
 * Asks for the file to work on and, for a new deck, for the answers that go into it. DIALOG()
 * passes one Interview through the groups of questions, and each group adds to the same
 * DeckInputs. The order counts, because later questions use earlier answers: the bubble point
 * needs the oil gravity, and the longest well allowed needs the area. Numbers that go into the
 * deck pass through ask(), which checks them against the rules; menu choices, the title and yes or
 * no are read directly.
 */
#include "deckprep/dialogue.h"

#include <array>
#include <cmath>
#include <vector>

#include "deckprep/deck_rules.h"
#include "support/failure.h"
#include "support/files.h"
#include "support/number_format.h"
#include "support/text.h"

namespace kelpo {
namespace {

using Prompt = std::vector<std::string>;

void show(Console& console, const Prompt& prompt) {
  for (const std::string& line : prompt) console.writeFreeForm(line);
}

/// A line whose answer is typed in column 49.
Prompt aligned(std::string_view line) { return {padded(line, 48)}; }

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

/// Collects answers such that, after each, there is a deck that could be written. Those yet to come
/// have ordinary values meanwhile, so the rules can judge each answer as it is given, and every
/// question has an answer that passes.
class Interview {
 public:
  explicit Interview(Console& console) : console_(console) {}

  /// `store(inputs, answer)` enters the answer and whatever follows from it.
  template <class Number, class Store>
  void ask(const Prompt& prompt, Store store) {
    // The answer goes into a copy, which replaces `in` only when the rules allow it. A refused
    // answer is dropped together with all that `store` derived from it, and the question comes
    // again.
    while (true) {
      show(console_, prompt);
      DeckInputs trial = in;
      store(trial, console_.readNumber<Number>());
      if (const auto reason = whyUnwritable(trial)) {
        console_.writeFreeForm(*reason);
      } else {
        in = trial;
        return;
      }
    }
  }

  // For an answer from which nothing else follows. The type of the field decides whether a whole
  // number or a real one is read.
  template <class Number>
  void ask(const Prompt& prompt, Number DeckInputs::*field) {
    ask<Number>(prompt, [field](DeckInputs& trial, Number answer) { trial.*field = answer; });
  }

  DeckInputs in{.AREA = 40,
                .PAY = 50,
                .TEMP = 150,
                .POR = 20,
                .PERMX = 100,
                .PERMY = 100,
                .PERMZ = 10,
                .API = 35,
                .RHOG = 0.7F,
                .IPRIM = 1};

 private:
  Console& console_;
};

/// Gas is what oil and water leave, without the rounding errors of their decimal fractions.
void deriveGasSaturation(DeckInputs& in) {
  constexpr double kStepsPerPercent = 1.0E4;
  // Four decimals are kept. Oil at 45.1 and water at 30.2, held as floats, leave about 24.7000008,
  // which becomes 24.7.
  const double rest = 100 - double{in.SOPCT} - double{in.SWPCT};
  in.SGPCT = single(std::round(rest * kStepsPerPercent) / kStepsPerPercent);
}

void askReservoir(Interview& interview) {
  interview.ask(aligned("    FIELD AREA (ACRES) :"), &DeckInputs::AREA);
  interview.ask(aligned("    PAY ZONE THICKNESS (FEET) :"), &DeckInputs::PAY);
  // Temperature is not asked for. It is set along with the depth, so the rules judge the two
  // together, and the menu can change it later.
  interview.ask<float>(aligned("    FORMATION DEPTH (FEET) :"), [](DeckInputs& in, float depth) {
    in.DEPTH = depth;
    in.TEMP = in.temperatureAtDepth();
  });
  interview.ask(aligned("    FORMATION PRESSURE (PSI) :"), &DeckInputs::PRES);
  interview.ask(aligned("    FORMATION POROSITY (%) :"), &DeckInputs::POR);
  // One answer sets three permeabilities: 250 gives 250 in both horizontal directions and 25 in
  // the vertical.
  interview.ask<float>(aligned("  PERMEABILITY (MD) IN THE HORIZONAL DIRECTION: "),
                       [](DeckInputs& in, float permeability) {
                         in.PERMX = in.PERMY = permeability;
                         in.PERMZ = single(0.1 * double{permeability});
                       });
  interview.ask(aligned("    OIL GRAVITY (API) :"), &DeckInputs::API);
  interview.ask(aligned("    GAS GRAVITY ( AIR GRAVITY = 1 ) :"), &DeckInputs::RHOG);
  // Gas is worked out anew after each of the two answers, so that the three add up to 100 while
  // either is being judged.
  interview.ask<float>(aligned("    SATURATION (%) OF OIL :"), [](DeckInputs& in, float percent) {
    in.SOPCT = percent;
    deriveGasSaturation(in);
  });
  interview.ask<float>(aligned("    SATURATION (%) OF WATER :"), [](DeckInputs& in, float percent) {
    in.SWPCT = percent;
    deriveGasSaturation(in);
  });
}

void askBubblePoint(Console& console, Interview& interview) {
  show(console, {" Choose to supply a value for either 1 or 2 from below:",
                 "          (1) Solution gas oil ratio", "          (2) Bubble point pressure.",
                 " Enter --> "});
  // Any number other than 1 leads to the bubble point pressure.
  if (console.readNumber<int>() == 1) {
    interview.ask<float>({"ENTER SOLUTION GAS OIL RATIO (SCF/BBL)"}, [](DeckInputs& in, float RS) {
      // The ratio is not stored, only the pressure derived from it: 500 at an API gravity of 35
      // gives 500 / 0.315 = 1587.3. API must therefore have been answered before.
      in.PBO = single(double{RS} / (double{in.API} * 0.009));
    });
  } else {
    interview.ask({padded("ENTER BUBBLE POINT PRESSURE (PSI) :", 40)}, &DeckInputs::PBO);
  }
  console.writeFreeForm();
}

void askPrimaryProduction(Interview& interview) {
  interview.ask<int>(
      {"     DO YOU LIKE TO SIMULATE THE PRODUCTION FROM :", "                 (1) VERTICAL WELL",
       "                 (2) HORIZONTAL WELL", " Enter number --> "},
      [](DeckInputs& in, int IWELL) {
        in.IWELL = IWELL;
        // The answer is judged as soon as this function returns, so a horizontal well must have
        // its length and rate control by then. The writer takes IQTYPE - 1 as an index for such a
        // well without looking at hasRateLimit().
        if (!in.isHorizontal()) return;
        in.WELENGTH = in.SIDE();  // until they are asked for
        in.IQTYPE = 1;
      });
  // A reference, not a copy, so the questions below see each answer as soon as it is accepted.
  const DeckInputs& in = interview.in;
  if (in.isHorizontal()) {
    interview.ask({"PLEASE ENTER THE LENGTH OF HORIZONTAL WELL (FT) : ",
                   "    ( <=" + generalField(in.SIDE()) + " FEET)"},
                  &DeckInputs::WELENGTH);
  }
  interview.ask({"PLEASE ENTER BOTTOM HOLE FLOWING PRESSURE (PSI) : "}, &DeckInputs::PWF);
  interview.ask({"PLEASE CHOOSE HOW YOU WISH TO CONTROL THE MAXMIUM PRODUCTION RATE : ",
                 "  (ENTER ONLY ONE OF FOLLOWING 3 OPTIONS)", "        (1) BY MAXIMUM (OIL) RATE",
                 "        (2) BY MAXIMUM (OIL + WATER + GAS) RATE",
                 "        (3) BY MAXIMUM (GAS ONLY) RATE", "Enter -> "},
                &DeckInputs::IQTYPE);
  constexpr std::array kRatePrompts{
      "MAX (OIL) RATE (STB/DAY)  : ", "MAX (OIL + WATER + GAS) RATE (STB/DAY)  : ",
      "MAX (GAS) RATE (MCF/DAY)  : "};
  // IQTYPE - 1 picks the prompt, so options 1 to 3 use indexes 0 to 2, and only when there is a
  // rate limit. Without one no text is shown, but a number is still read into QMAX.
  interview.ask(in.hasRateLimit() ? Prompt{kRatePrompts[in.IQTYPE - 1]} : Prompt{},
                &DeckInputs::QMAX);
}

void askWaterflood(Interview& interview) {
  // Set before the questions, so that their answers are judged as those of a waterflood. After a
  // yes to primary production, IPRIM keeps the 1 it began with.
  interview.in.IPRIM = 2;
  interview.ask({"In your waterflood choose between :", "   (1)  FULL 5 SPOT WELL PATTERN",
                 "   (2)  QUARTER 5 SPOT WELL PATTERN", "    "},
                &DeckInputs::IPAT);
  interview.ask({"PLEASE ENTER THE INJECTION RATE (BPD) FOR THE 5 SPOT PATTERN", "  -->  "},
                &DeckInputs::INJRATE);
}

// A name already in use is refused with a message. An empty one just brings the prompt again.
std::string askNewName(Console& console) {
  console.writeFreeForm("PLEASE ENTER THE FILE NAME (<20 CH) YOU WANT TO CREATE: ");
  while (true) {
    console.writeFreeForm("   Enter ---> ");
    std::string FNAME = console.readFileName(kFileNameWidth);
    if (fileExists(FNAME)) {
      console.write("(1X,'The file already exists named ',A20,/,1X,'Please give a new name.')",
                    FNAME);
    } else if (!FNAME.empty()) {
      return FNAME;
    }
  }
}

std::string askExistingName(Console& console) {
  while (true) {
    console.write("(1X,'INPUT FILE NAME : ')");
    std::string FNAME = console.readFileName(kFileNameWidth);
    if (fileExists(FNAME)) return FNAME;
    console.write("(1X,'The file does not exist named ',A20,/,1X,'Please give a new name.')",
                  FNAME);
  }
}

}  // namespace

DeckChoice INQUERY(Console& console) {
  return routine("INQUERY", [&] {
    show(console,
         {"           DO YOU LIKE TO", "                   (1) CREATE A NEW INPUT FILE, OR ",
          "                   (2) MODIFY A EXISTING INPUT FILE ?", " Enter number  ---> "});
    // Any number other than 1 means an existing file.
    const bool LNEW = console.readNumber<int>() == 1;
    return DeckChoice{LNEW, LNEW ? askNewName(console) : askExistingName(console)};
  });
}

DeckInputs DIALOG(Console& console) {
  return routine("DIALOG", [&] {
    Interview interview(console);
    show(console, aligned("PLEASE ENTER THE TITLE OF THIS INPUT FILE :"));
    // The title does not pass through ask(), so the rules first see it with the answer to the next
    // question.
    interview.in.TITLE = console.readText(kTitleWidth);
    console.writeFreeForm("PLEASE ENTER FOLLOWING RESERVOIR INFORMATIONS ");
    askReservoir(interview);
    askBubblePoint(console, interview);
    show(console, {"Choose between primary production or a waterflood.", "PRIMARY PRODUCTION ?"});
    if (QUES(console)) {
      askPrimaryProduction(interview);
    } else {
      askWaterflood(interview);
    }
    interview.ask({"PLEASE ENTER MAXMIUM PRODUCTION TIME (DAYS)  : "}, &DeckInputs::TMAX);
    return interview.in;
  });
}

bool QUES(Console& console) {
  return routine("QUES", [&] {
    while (true) {
      console.write("(1X,'--   YES OR NO ?  ')");
      // Words are compared as four characters with their blanks, and only in the spellings listed:
      // "yes " is accepted, but "Yes " is asked again. A blank answer counts as no.
      const std::string answer = console.readText(4);
      if (isOneOf(answer, {"END ", "STOP", "QUIT"})) throw ProgramStop{kExitNormal};
      const bool yes = isOneOf(answer, {"YES ", "Y   ", "y   ", "yes ", "ye  "});
      if (yes || isOneOf(answer, {"NO  ", "N   ", "no  ", "    ", "n   "})) {
        console.write("(1X,'THANK YOU')");
        return yes;
      }
      console.write("(1X,'PLEASE ANSWER')");
    }
  });
}

}  // namespace kelpo
