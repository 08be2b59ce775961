#!/usr/bin/env bash
# Starts Wine once for a test run, or stops it again.
#   wine.sh start FOLDER  prepares a Wine prefix in FOLDER/prefix and a German UTF-8
#                         locale in FOLDER/locale, under which Wine's cmd reads batch files
#                         in code page 850 as a German Windows does, and leaves the Wine
#                         server running for the tests; FOLDER/ready tells them it is there.
#   wine.sh stop FOLDER   ends that Wine server.
# Where Wine or the locale sources are missing, start writes the reason to
# FOLDER/unavailable and succeeds, and the tests that need Wine skip with that reason.
set -euo pipefail
action=$1
folder=$2
export WINEPREFIX="$folder/prefix" WINEDEBUG=-all LOCPATH="$folder/locale"
# No prompts to install Mono or Gecko, and no windows on a display that may be there.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

unavailable() {
  echo "$1" | tee "$folder/unavailable"
  exit 0
}

case $action in
start)
  mkdir -p "$folder"
  rm -f "$folder/ready" "$folder/unavailable"
  command -v wine >/dev/null && command -v wineserver >/dev/null \
    || unavailable "Wine is not installed (Debian packages wine and wine64)"
  if [ ! -d "$LOCPATH/de_DE.UTF-8" ]; then
    mkdir -p "$LOCPATH"
    localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8" >"$folder/localedef.log" 2>&1 \
      || unavailable "cannot build the locale de_DE.UTF-8 (Debian package locales): $(tail -1 "$folder/localedef.log")"
  fi
  export LC_ALL=de_DE.UTF-8
  # Wine's own processes keep no pipe of the test runner open, or it would wait for them.
  log="$folder/wine.log"
  mkdir -p "$WINEPREFIX"
  # A server left by an earlier run that was cut short goes first; the new one stays
  # up until the stop, or 10 minutes after its last Wine process ended.
  wineserver -k </dev/null >>"$log" 2>&1 || true
  wineserver -p 600 </dev/null >>"$log" 2>&1
  [ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i </dev/null >>"$log" 2>&1
  [ "$(wine cmd /c echo ready </dev/null 2>>"$log" | tr -d '\r')" = ready ] \
    || unavailable "Wine's cmd does not run here; see $log"
  touch "$folder/ready"
  echo "Wine is running with the prefix $WINEPREFIX"
  ;;
stop)
  if command -v wineserver >/dev/null && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
  fi
  ;;
*)
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
  ;;
esac
