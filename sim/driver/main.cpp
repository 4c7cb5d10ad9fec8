/*
 * Runs the simulator on the terminal and returns the resulting exit status.
 */
#include "sim/driver/simulator.h"
#include "support/program.h"

int main() { return kelpo::runOnTerminal(kelpo::runSimulator); }
