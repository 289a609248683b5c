#!/usr/bin/env bash
# The processor time an editor takes while it shows a document, under its own Xvfb server:
# the editor's and the X server's share of one core over 10 seconds, read from /proc after
# 4 seconds of settling. Usage: scripts/measure-view-cpu.sh EDITOR [FILE.tvl]
# (the language files are taken from the build folder next to EDITOR).
set -euo pipefail

editor=$(realpath "$1")
document=${2:+$(realpath "$2")}
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -u "$display_fd" display_number
cleanup() {
  kill "${editor_pid:-}" "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime_dir"
}
trap cleanup EXIT

cd "$(dirname "$editor")/lang"
DISPLAY=:$display_number XDG_RUNTIME_DIR=$runtime_dir "$editor" ${document:+"$document"} \
  >/dev/null 2>&1 &
editor_pid=$!
sleep 4

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
editor_before=$(ticks "$editor_pid")
xvfb_before=$(ticks "$xvfb_pid")
start=$(date +%s.%N)
sleep 10
editor_after=$(ticks "$editor_pid")
xvfb_after=$(ticks "$xvfb_pid")
end=$(date +%s.%N)

awk -v e="$((editor_after - editor_before))" -v x="$((xvfb_after - xvfb_before))" \
    -v hz="$(getconf CLK_TCK)" -v s="$start" -v t="$end" 'BEGIN {
  seconds = t - s
  printf "editor %.1f %%, X server %.1f %%, together %.1f %% of a core\n",
         100 * e / hz / seconds, 100 * x / hz / seconds, 100 * (e + x) / hz / seconds
}'
