#!/usr/bin/env bash
# Runs the program under Xvfb (1920 x 1080) in an empty folder with fresh settings and saves screenshots
# of the start dialog, of a new project's workspace (the pile-and-load panel in pane 1), of the title,
# analysis-options and display-options dialogs, and of the socket tool after an analysis in each of its
# four cases and after a failure, into the build folder, for review by eye.
# Not a test. Needs the Debian packages xvfb, xdotool and imagemagick (import); openbox, when present,
# gives the windows their title bars and placement as a desktop would.
#
#   scripts/screenshots.sh [build-folder]      (default: build/default)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build/default}" && pwd)
program="$build/borvane"
for tool in Xvfb xdotool import; do
  command -v "$tool" > /dev/null || { echo "missing: $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program: build the borvane target first" >&2; exit 1; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2> /dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2> /dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done 2> /dev/null || sleep 1
if command -v openbox > /dev/null; then
  openbox > "$work/wm.log" 2>&1 &
  wm_pid=$!
  sleep 1
fi

# Fresh settings and an empty current folder.
mkdir -p "$work/home" "$work/project"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb
(cd "$work/project" && exec "$program") > "$work/app.log" 2>&1 &
app_pid=$!

# import composes windows of every visual (xwd -root leaves the dialogs' 32-bit windows black).
shot() { import -window root "$build/$1"; echo "saved $build/$1"; }

# The start dialog appears half a second after the main window.
start_window=""
for _ in $(seq 100); do
  start_window=$(xdotool search --onlyvisible --name "^New Model Initialization$" 2> /dev/null | head -1 || true)
  [ -n "$start_window" ] && break
  sleep 0.1
done
[ -n "$start_window" ] || { echo "the start dialog did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
sleep 1
shot screenshot_start_dialog.png

# "Start a new project" is the dialog's first button and has the focus when it opens: press it by the
# keyboard (a click by position depends on the dialog's frame and fonts).
xdotool windowfocus "$start_window" key space
for _ in $(seq 50); do [ -f "$work/project/NewFile.BVN" ] && break; sleep 0.1; done
[ -f "$work/project/NewFile.BVN" ] || echo "the click did not start a new project (see the screenshot)" >&2
sleep 1
shot screenshot_new_project.png
main_window=$(xdotool search --name "^Borvane  -  " 2> /dev/null | head -1 || true)
[ -n "$main_window" ] && echo "main window title: $(xdotool getwindowname "$main_window")"

# Waits for a window by its exact title, shoots it, and closes it by Esc (its close box).
dialog_shot() {
  local title=$1 file=$2 win=""
  for _ in $(seq 50); do
    win=$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    echo "the dialog \"$title\" did not appear" >&2
    return 0
  fi
  sleep 0.5
  shot "$file"
  xdotool windowfocus "$win" key Escape 2> /dev/null || true
  sleep 0.5
}

if [ -n "$main_window" ]; then
  # Define > Project Title and Define > Analysis Setting by the keyboard.
  xdotool windowfocus "$main_window" key alt+d sleep 0.3 key Return
  dialog_shot "Title" screenshot_title_dialog.png
  xdotool windowfocus "$main_window" key alt+d sleep 0.3 key Down Return
  dialog_shot "Analysis Option" screenshot_analysis_options.png
  # "Display Setting" is a button of the profile pane's second toolbar only: click it where it sits, right
  # of the pane split (22.1 % of the width).
  eval "$(xdotool getwindowgeometry --shell "$main_window")"
  xdotool mousemove --window "$main_window" $((WIDTH * 221 / 1000 + 207)) 84 click 1
  dialog_shot "Display Options" screenshot_display_options.png

  # Tool > Skarvel; each case chosen by a click on its radio button (at its place in dialog units: 1.5 px
  # across, 1.625 px down), Enter presses Apply, which analyses.
  xdotool windowfocus "$main_window" key alt+t sleep 0.3 key Return
  tool_title="Skarvel - Lateral Capacity Analysis for Rock Socket"
  tool=""
  for _ in $(seq 50); do
    tool=$(xdotool search --onlyvisible --name "^$tool_title\$" 2> /dev/null | head -1 || true)
    [ -n "$tool" ] && break
    sleep 0.1
  done
  if [ -z "$tool" ]; then
    echo "the dialog \"$tool_title\" did not appear" >&2
  else
    at_du() { xdotool mousemove --window "$tool" $(($1 * 3 / 2 + 8)) $(($2 * 13 / 8 + 9)) click 1; sleep 0.3; }
    analyse_shot() { xdotool windowfocus "$tool" key Return; sleep 0.7; shot "$1"; }
    at_du 26 25; analyse_shot screenshot_socket_tool_case1.png   # lateral, socket top above zero shear
    at_du 26 37; analyse_shot screenshot_socket_tool_case2.png   # lateral, socket top below
    at_du 14 49; at_du 26 61; analyse_shot screenshot_socket_tool_case3.png   # planar, given dip
    at_du 26 73; analyse_shot screenshot_socket_tool_case4.png   # planar, critical dip
    # No valid length: given dip, RF 1 and Theta 60 (the fields' places: RF 111, 383; Theta 111, 300).
    at_du 26 61
    at_du 111 383; xdotool key ctrl+a type 1
    at_du 111 300; xdotool key ctrl+a type 60
    analyse_shot screenshot_socket_tool_failure.png
    xdotool windowfocus "$tool" key Escape 2> /dev/null || true
  fi
fi
ls -l "$work/project"
