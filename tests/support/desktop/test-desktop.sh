#!/usr/bin/env bash
# The desktop the window-manager tests run on: an X server of the test run's own (Xvfb)
# with a window manager (openbox) that frames, places and focuses windows as a user's
# desktop does. Each run picks a free display number, so that several runs on one
# machine never meet, and writes it to FOLDER/display for the tests (and for a person
# who wants to watch them: DISPLAY=$(cat FOLDER/display)).
#
#   test-desktop.sh start FOLDER   starts the server and the window manager
#   test-desktop.sh stop FOLDER    stops both
#
# Where the machine cannot run them, start says why in FOLDER/unavailable and succeeds,
# so that the tests that need the desktop skip with that reason.
set -uo pipefail

action=$1
folder=$2
case "$folder" in
  /?*) ;;
  *) echo "FOLDER must be an absolute path" >&2; exit 2 ;;
esac

stop() {
  for name in openbox xvfb; do
    if [ -f "$folder/$name.pid" ]; then
      kill "$(cat "$folder/$name.pid")" 2>/dev/null
      rm -f "$folder/$name.pid"
    fi
  done
  rm -f "$folder/display"
}

unavailable() {
  echo "$*" > "$folder/unavailable"
  echo "no test desktop: $*"
  stop
  exit 0
}

if [ "$action" = stop ]; then
  stop
  exit 0
fi

stop
rm -rf "$folder"
mkdir -p "$folder"
command -v Xvfb >/dev/null || unavailable "Xvfb is not installed (scripts/install-deps installs it)"
command -v openbox >/dev/null || unavailable "openbox is not installed (scripts/install-deps installs it)"
command -v xprop >/dev/null || unavailable "xprop is not installed (scripts/install-deps installs x11-utils)"

# The server writes the display number it found free to the file behind descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -dpi 96 \
  3>"$folder/display-number" </dev/null >"$folder/xvfb.log" 2>&1 &
echo $! > "$folder/xvfb.pid"
for _ in $(seq 100); do
  [ -s "$folder/display-number" ] && break
  kill -0 "$(cat "$folder/xvfb.pid")" 2>/dev/null || unavailable "Xvfb did not start: $(tail -n 3 "$folder/xvfb.log" | tr '\n' ' ')"
  sleep 0.1
done
[ -s "$folder/display-number" ] || unavailable "Xvfb found no free display"
display=":$(tr -d '[:space:]' < "$folder/display-number")"
export DISPLAY=$display

openbox --sm-disable </dev/null >"$folder/openbox.log" 2>&1 &
echo $! > "$folder/openbox.pid"
# The window manager is there once it has named itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$(cat "$folder/openbox.pid")" 2>/dev/null || unavailable "openbox did not start: $(tail -n 3 "$folder/openbox.log" | tr '\n' ' ')"
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || unavailable "openbox did not take over the display $display"
echo "$display" > "$folder/display"
echo "test desktop ready on DISPLAY=$display"
