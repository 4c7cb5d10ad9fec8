/*
 * Draws a scale of 60 marks and lengthens the bar as time advances, with ProgressBar carrying the
 * progress between calls.
 */
#include "sim/driver/progress_bar.h"

namespace kelpo {

void GAUGE(LineWriter& console, ProgressBar& bar, float T, float TMAX) {
  constexpr float kMarks = 60;
  if (bar.ICALL++ <= 1) {
    console.write(
        "(1X,T22,'SCALE OF PROGRESS',T49,'Maximum =',F7.2,' Days',/,"
        "7X,'0',T22,'25   Percent',T37,'50',T52,'75',T66,'100',/,"
        "7X,'├',3(4('──┬'),'──┼'),4('──┬'),'──┤',/,"
        "7X,'█')",
        TMAX);
  }
  if (T <= 0 || T > TMAX) return;
  // Day 50 of 200 gives 15 marks, and only those beyond NMARK are drawn.
  for (const int NTARGET = static_cast<int>(T / TMAX * kMarks); bar.NMARK < NTARGET; ++bar.NMARK) {
    console.write("('&█')");
  }
}

}  // namespace kelpo
