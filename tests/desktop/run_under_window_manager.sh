#!/usr/bin/env bash
# run_under_window_manager.sh BINARY [ARGS...]
# Runs a test binary on a private Xvfb screen of 1366 x 768 (BORVANE_DESKTOP_SCREEN sets another) with the
# openbox window manager, so that the program's windows get frames and title bars as on a desktop.
# Exits 77 (the test is skipped) with the reason when Xvfb or openbox is not installed or the screen
# cannot be set up; otherwise with the binary's status. Ends Xvfb and openbox by their process ids.
set -u
binary=$1
shift
screen=${BORVANE_DESKTOP_SCREEN:-1366x768x24}
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d /tmp/borvane-desktop.XXXXXX)
xvfb_pid='' wm_pid=''
finish() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Waits up to 10 s, while process $2 runs, for the file $1 to have something in it (-s) or to be
# there at all (-e, $3); says whether it came.
wait_for() {
  local file=$1 pid=$2 test=${3:--s}
  for _ in $(seq 100); do
    [ "$test" "$file" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ "$test" "$file" ]
}

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! wait_for "$work/display" "$xvfb_pid"; then
  echo "skipped: Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
  exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox runs its --startup command once it manages the screen. A window mapped before that may be
# missed by it and never framed, so the binary starts only then.
HOME=$work openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
if ! wait_for "$work/wm-ready" "$wm_pid" -e; then
  echo "skipped: openbox did not start: $(tail -n 3 "$work/openbox.log")"
  exit 77
fi

QT_QPA_PLATFORM=xcb HOME=$work XDG_RUNTIME_DIR=$work "$binary" "$@"
