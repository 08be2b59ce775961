#!/usr/bin/env bash
# Starts Wine once for a test run, or stops it again.
#   wine.sh start FOLDER  prepares a Wine prefix and a German UTF-8 locale, under which
#                         Wine's cmd reads batch files in code page 850 as a German Windows
#                         does, and leaves the Wine server running for the tests;
#                         FOLDER/ready tells them it is there, FOLDER/root where the
#                         prefix (root/prefix) and the locale (root/locale) are.
#   wine.sh stop FOLDER   ends that Wine server.
# Where Wine or the locale sources are missing, start writes the reason to
# FOLDER/unavailable and succeeds, and the tests that need Wine skip with that reason.
#
# Wine runs as an ordinary user, as it does on a desktop: root may write read-only files,
# which would hide what a script does with them. Started as root, this makes a system
# user for it (partora-wine), keeps the prefix in a folder of the system's temporary
# folder that this user can reach, and writes the user's and group's numbers to
# FOLDER/runas; the tests then run every Wine command as that user.
set -euo pipefail
action=$1
folder=$2
# No prompts to install Mono or Gecko, and no windows on a display that may be there.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

unavailable() {
  echo "$1" | tee "$folder/unavailable"
  exit 0
}

# Runs a command as the user Wine runs as.
as_wine_user() {
  if [ -f "$folder/runas" ]; then
    read -r uid gid <"$folder/runas"
    setpriv --reuid="$uid" --regid="$gid" --clear-groups "$@"
  else
    "$@"
  fi
}

use_root() {
  export WINEPREFIX="$1/prefix" LOCPATH="$1/locale" HOME="$1/home"
}

case $action in
start)
  mkdir -p "$folder"
  rm -f "$folder/ready" "$folder/unavailable" "$folder/runas" "$folder/root"
  command -v wine >/dev/null && command -v wineserver >/dev/null \
    || unavailable "Wine is not installed (Debian packages wine and wine64)"
  root="$folder"
  if [ "$(id -u)" -eq 0 ]; then
    id -u partora-wine >/dev/null 2>&1 \
      || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin partora-wine \
      || unavailable "cannot make the user partora-wine that Wine runs as"
    root=$(mktemp -d /tmp/partora-wine.XXXXXXXX)
    chmod 755 "$root"
  fi
  echo "$root" >"$folder/root"
  use_root "$root"
  if [ ! -d "$LOCPATH/de_DE.UTF-8" ]; then
    mkdir -p "$LOCPATH"
    localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8" >"$folder/localedef.log" 2>&1 \
      || unavailable "cannot build the locale de_DE.UTF-8 (Debian package locales): $(tail -1 "$folder/localedef.log")"
  fi
  export LC_ALL=de_DE.UTF-8
  # Wine's own processes keep no pipe of the test runner open, or it would wait for them.
  log="$folder/wine.log"
  mkdir -p "$WINEPREFIX" "$HOME"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R partora-wine: "$WINEPREFIX" "$HOME"
    echo "$(id -u partora-wine) $(id -g partora-wine)" >"$folder/runas"
  fi
  # A server left by an earlier run that was cut short goes first; the new one stays
  # up until the stop, or 10 minutes after its last Wine process ended.
  as_wine_user wineserver -k </dev/null >>"$log" 2>&1 || true
  as_wine_user wineserver -p 600 </dev/null >>"$log" 2>&1
  [ -f "$WINEPREFIX/system.reg" ] || as_wine_user wine wineboot -i </dev/null >>"$log" 2>&1
  [ "$(as_wine_user wine cmd /c echo ready </dev/null 2>>"$log" | tr -d '\r')" = ready ] \
    || unavailable "Wine's cmd does not run here; see $log"
  touch "$folder/ready"
  echo "Wine is running with the prefix $WINEPREFIX"
  ;;
stop)
  [ -f "$folder/root" ] || exit 0
  root=$(cat "$folder/root")
  use_root "$root"
  if command -v wineserver >/dev/null && [ -d "$WINEPREFIX" ]; then
    as_wine_user wineserver -k 2>/dev/null || true
  fi
  # A prefix of the system's temporary folder is this run's alone.
  case $root in /tmp/partora-wine.*) rm -rf "$root" ;; esac
  ;;
*)
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
  ;;
esac
