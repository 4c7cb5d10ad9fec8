/*
 * Runs one session from start to finish: the cover, the choice of file, the answers from questions
 * or from an existing deck, the menu, and then the writing. Either source fills the same
 * DeckInputs, which the menu edits and the writer turns into lines. A failed write leads back to
 * the question of a name, with the answers kept.
 */
#include "deckprep/deck_tool.h"

#include "deckprep/cover.h"
#include "deckprep/deck_reader.h"
#include "deckprep/deck_writer.h"
#include "deckprep/dialogue.h"
#include "deckprep/edit_menu.h"
#include "support/failure.h"
#include "support/files.h"

namespace kelpo {
namespace {

DeckInputs readBack(Console& console, const std::string& FNAME) {
  RecordReader deck(FNAME);
  return RDFILE(deck, console);
}

bool mayWrite(Console& console, const std::string& OUTNAME) {
  if (!fileExists(OUTNAME)) return true;
  console.write("(1X,'A file already does exist named ',A20)", OUTNAME);
  console.write("(1X,'Do you wish to delete the old file?')");
  return QUES(console);
}

/// False, after saying why, when the file cannot be written. The answers are then worth another
/// try.
bool save(Console& console, const std::string& OUTNAME, const DeckInputs& in) {
  try {
    replaceFile(OUTNAME, [&](LineWriter& deck) { WRTFILE(in, deck); });
    return true;
  } catch (const FatalError& error) {
    console.writeFreeForm(concat("The deck is not written: ", error.what()));
    return false;
  }
}

}  // namespace

void runDeckTool(Console& console, Clock& clock) {
  constexpr int kBlanksForDefault = 4;
  COVER(console, clock);
  const auto [LNEW, FNAME] = INQUERY(console);
  DeckInputs in = LNEW ? DIALOG(console) : readBack(console, FNAME);
  editAnswers(console, in);

  std::string OUTNAME = FNAME;
  if (!LNEW) {
    console.write("(1X,'OUTPUT FILE NAME : ')");
    OUTNAME = console.readFileNameOr(kFileNameWidth, kBlanksForDefault, FNAME);
  }
  // The || keeps save() from running until mayWrite() has agreed. A refusal and a failed write
  // both ask for a name, and its default is FNAME, not the name just tried.
  while (!mayWrite(console, OUTNAME) || !save(console, OUTNAME, in)) {
    console.write("(1X,'Please give a new name.')");
    OUTNAME = console.readFileNameOr(kFileNameWidth, kBlanksForDefault, FNAME);
  }
}

}  // namespace kelpo
