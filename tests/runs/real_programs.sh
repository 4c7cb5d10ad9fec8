#!/usr/bin/env bash
# The two real programs, with their pauses, real signals and real failures of the file system.
#
#   tests/runs/real_programs.sh build/bin
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod a+rx "$work"
cp "$1"/KELPOQRN "$1"/KELPOED "$work"
PATH=$work:$PATH

simulate() { printf '\nFIELD.DAT\n\nY\n' | "$@" KELPOQRN; }

# expect STATUS TEXT COMMAND...: the command ends with that status and shows that text.
expect() {
  local status=0 screen
  screen=$("${@:3}") || status=$?
  echo "$screen" | tail -n 4
  [[ $status == "$1" && $screen == *"$2"* ]]
}

# A deck of the tool reads back to the byte, runs to within one step of day 1000, and restarts.
layout() {
  KELPOED <"$root/tests/keystrokes/$1.txt"
  printf '\n2\nFIELD.DAT\n20\nAGAIN.DAT\n' | KELPOED
  cmp FIELD.DAT AGAIN.DAT
  simulate
  tail -n 1 FIELD.SUM | awk '{ exit !($2 > 970 && $2 <= 1000) }'
  grep -q 'RESTART RUN' FIELD.RST
}

# unharmed COMMAND...: whatever it does, the deck and an older restart deck stay as they are.
unharmed() {
  sed "${edit:-}" "$root/examples/waterflood.dat" >FIELD.DAT
  echo older >FIELD.RST
  local before
  before=$(cksum FIELD.DAT FIELD.RST)
  "$@"
  [[ $(cksum FIELD.DAT FIELD.RST) == "$before" && -z $(find . -name '*.part*') ]]
}

full_disk() {
  ln -s /dev/full FIELD.OUT
  unharmed expect 4 'cannot write "FIELD.OUT": No space left' simulate
}

# With TMAX = 0 the output is 8 kB and the restart deck 22 kB.
full_disk_at_the_restart_deck() {
  edit='s/ 1825 / 0 /' unharmed expect 4 'cannot write "FIELD.RST"' simulate prlimit --fsize=15000
}

without_privileges() { if ((EUID == 0)); then setpriv --reuid=65534 "$@"; else "$@"; fi; }
simulate_after_chmod() {
  chmod "$@"
  simulate without_privileges
}
unwritable_folder() { unharmed expect 4 'cannot create "FIELD.OUT"' simulate_after_chmod a-w .; }
protected_restart_deck() {
  chmod a+w .
  unharmed expect 4 'cannot create "FIELD.RST"' simulate_after_chmod a-w FIELD.RST
}

interrupt_after() { timeout --preserve-status --signal=INT --kill-after=20 "$@"; }
at_a_silent_keyboard() { sleep 7 | interrupt_after 5 KELPOED; }
interrupt_at_a_prompt() { expect 1 'Press Enter' at_a_silent_keyboard; }
interrupt_in_a_pause() { unharmed expect 1 'QVA presents' simulate interrupt_after 1; }
interrupt_in_a_solve() {
  edit='s/^1000  1.8    0.002/2000000000 1.8 -1/' unharmed expect 1 'IN PROGRESS' simulate interrupt_after 9
  grep -q 'BUBBLE POINT PRESSURE DISTRIBUTION' FIELD.OUT
}

cases=('layout '{vertical,horizontal,full,quarter,deep} full_disk full_disk_at_the_restart_deck
  unwritable_folder protected_restart_deck
  interrupt_at_a_prompt interrupt_in_a_pause interrupt_in_a_solve)
jobs=()
for case in "${cases[@]}"; do
  mkdir -m a+rx "$work/$case"
  (
    cd "$work/$case"
    $case
  ) >"$work/$case.log" 2>&1 &
  jobs+=($!)
done

failed=0
for n in "${!cases[@]}"; do
  wait "${jobs[n]}" && continue
  echo "FAILED: ${cases[n]}"
  tail -n 5 "$work/${cases[n]}.log"
  failed=$((failed + 1))
done
echo "$((${#cases[@]} - failed)) passed, $failed failed"
((failed == 0))
