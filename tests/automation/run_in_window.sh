#!/usr/bin/env bash
# Plays automation steps in the real window under a virtual X server of its
# own, so the window path (SDL's video driver, the window's renderer, mouse
# and keyboard events) is tested on a machine without a display.
#
#   run_in_window.sh RINGVALE WORK [--OPTION]... STEPS...
#
# The step files are joined into WORK/steps.txt and played from WORK with a
# fresh data folder; screenshots land in WORK. Options before the step files
# go to RINGVALE (--showcase plays the UI kit showcase instead of the game). The X server chooses a free
# display itself (-displayfd), so runs side by side never collide, and it is
# ended by its pid when the run is over.
set -euo pipefail
ringvale=$1
work=$2
shift 2
options=()
while [[ $# -gt 0 && $1 == --* ]]; do
  options+=("$1")
  shift
done

rm -rf "$work"
mkdir -p "$work/data"
script="$work/steps.txt"
: > "$script"
for part in "$@"; do
  printf '# --- %s\n' "$part" >> "$script"
  cat "$part" >> "$script"
  printf '\n' >> "$script"
done

if ! command -v Xvfb > /dev/null; then
  echo "run_in_window: Xvfb is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true; wait "$xvfb" 2> /dev/null || true' EXIT
for _ in $(seq 200); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb" 2> /dev/null || break
  sleep 0.05
done
if [[ ! -s "$work/display" ]]; then
  echo "run_in_window: the virtual X server did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=":$(head -n 1 "$work/display")"

# In a sanitizer build, the system's GL driver and session-bus library hold
# memory to the end of the process, which the leak checker would report as
# ours; our own code's leaks are checked by the offscreen runs of these steps.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

cd "$work"
DISPLAY="$display" SDL_VIDEODRIVER=x11 WAYLAND_DISPLAY= \
  "$ringvale" --data-dir "$work/data" "${options[@]}" --automation "$script" --in-window
