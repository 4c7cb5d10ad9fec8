/*
 * Runs the deck tool on the terminal and returns its status.
 */
#include "deckprep/deck_tool.h"
#include "support/program.h"

int main() { return kelpo::runOnTerminal(kelpo::runDeckTool); }
