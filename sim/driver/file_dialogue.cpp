/*
 * Settles by questions on the console which deck a run reads and which three files it writes. The
 * deck's name comes first because its stem gives the output name on offer, and the summary and
 * restart names follow from the output name chosen. A clash or a refusal to overwrite leads back
 * to the question, but a name too long for EXTEN() ends the program.
 */
#include "sim/driver/file_dialogue.h"

#include <array>
#include <optional>

#include "support/failure.h"
#include "support/files.h"
#include "support/text.h"

namespace kelpo {
namespace {

constexpr int kNameWidth = 20;
constexpr std::string_view DEFNAME = R"(C:\QRN\KELPOQRN.DAT)";

OutputNames deriveNames(Console& console, const std::string& OUTFILE, const std::string& DECKNAME) {
  OutputNames names{OUTFILE, EXTEN(console, OUTFILE, "SUM"), EXTEN(console, OUTFILE, "RST")};
  // Deck RUN.RST with output RUN.OUT would give RUN.RST once more, so the new restart deck becomes
  // RUN.NEW.
  if (sameFile(names.RSTFILE, DECKNAME)) names.RSTFILE = EXTEN(console, OUTFILE, "NEW");
  return names;
}

/// Says which two of the four files are one, if any are.
std::optional<std::string> findClash(const OutputNames& names, const std::string& DECKNAME) {
  const std::array files{DECKNAME, names.OUTFILE, names.SUMFILE, names.RSTFILE};
  constexpr std::array kRoles{"INPUT", "OUTPUT", "SUMMARY", "RESTART"};
  // Each pair is compared once, with the deck at index 0, so the message always names the later
  // file as the one that would overwrite.
  for (std::size_t later = 1; later < files.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      if (!sameFile(files[earlier], files[later])) continue;
      return concat("THE ", kRoles[later], " FILE WOULD OVERWRITE THE ", kRoles[earlier],
                    " FILE : ", files[earlier]);
    }
  }
  return std::nullopt;
}

bool agreesToOverwrite(Console& console, const std::string& OUTFILE) {
  console.write("(1X,'AN OUTPUT FILE ALREADY EXISTS NAMED : ',A20)", OUTFILE);
  console.write("(1X,'DO YOU WISH TO DELETE THE OLD FILE? (Y/N) : ')");
  // Any answer but Y or y, an empty one included, counts as no.
  const std::string answer = console.readText(1);
  return answer == "Y" || answer == "y";
}

}  // namespace

std::string EXTEN(Console& console, std::string_view OLDNAM, std::string_view EXT) {
  // Without a separator find_last_of() gives npos, and adding 1 wraps it to 0, the start of the
  // name. Dots in folder names are thus passed over.
  const std::size_t ownName = OLDNAM.find_last_of("/\\") + 1;
  std::size_t stemEnd = OLDNAM.find('.', ownName);
  // The stem, folders included, may have 16 characters, or 15 when OLDNAM has no dot.
  // C:\QRN\KELPOQRN has 15, and becomes 19 with .OUT.
  int longestStem = kNameWidth - 4;
  if (stemEnd == std::string_view::npos) {
    // Leading blanks are skipped in the search but stay in the stem. When no blank follows,
    // stemEnd remains npos and substr() takes the whole name.
    stemEnd = OLDNAM.find(' ', OLDNAM.find_first_not_of(' ', ownName));
    --longestStem;
  }
  const std::string_view stem = OLDNAM.substr(0, stemEnd);
  if (columnCount(stem) > longestStem) {
    console.write("(' FILE NAME LENGTH EXCEEDS ',I2,/,' FERR')", kNameWidth);
    throw ProgramStop{kExitFatal};
  }
  return concat(stem, '.', EXT);
}

std::string askDeckName(Console& console) {
  while (true) {
    console.write(
        "(1X,14(/),1X,'PLEASE ENTER YOUR DISK DRIVE AND INPUT FILE NAME,',/,"
        "'     SUCH AS \"',A20,'\" : ')",
        DEFNAME);
    std::string DECKNAME = console.readFileNameOr(kNameWidth, 4, DEFNAME);
    if (fileExists(DECKNAME)) return DECKNAME;
    console.write("(1X,'NON-EXISTANT DATA INPUT FILE -- ',A20)", DECKNAME);
  }
}

OutputNames askOutputNames(Console& console, const std::string& DECKNAME) {
  const std::string offered = EXTEN(console, DECKNAME, "OUT");
  while (true) {
    console.write(
        "(1X,'PLEASE ENTER YOUR DISK DRIVE AND OUTPUT FILE NAME,',/,"
        "1X,'( Another CR will default to \"',A20,'\" ) : ')",
        offered);
    OutputNames names =
        deriveNames(console, console.readFileNameOr(kNameWidth, 2, offered), DECKNAME);
    // The clash test goes first, so the user is never asked to delete the deck itself.
    if (const auto clash = findClash(names, DECKNAME)) {
      console.writeFreeForm(*clash);
    } else if (!fileExists(names.OUTFILE) || agreesToOverwrite(console, names.OUTFILE)) {
      return names;
    }
  }
}

}  // namespace kelpo
