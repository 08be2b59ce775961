#!/usr/bin/env bash
# The printer the printing tests print to: a CUPS scheduler of the test run's own, with
# its configuration, log and socket in FOLDER (its spool in a temporary folder), and one
# queue "PartoraTest" (the default printer) that writes every job's PDF unchanged to
# FOLDER/out/job.pdf. It touches nothing of the machine's own printing system; tests
# reach it through CUPS_SERVER=FOLDER/cups.sock.
#
#   test-queue.sh start FOLDER PPD   starts the scheduler and sets up the queue
#   test-queue.sh stop FOLDER        stops the scheduler
#
# Where the machine cannot run it, start says why in FOLDER/unavailable and succeeds, so
# that the tests that need the queue skip with that reason.
set -uo pipefail

action=$1
folder=$2
case "$folder" in
  /?*) ;;
  *) echo "FOLDER must be an absolute path" >&2; exit 2 ;;
esac

stop() {
  if [ -f "$folder/cupsd.pid" ]; then
    kill "$(cat "$folder/cupsd.pid")" 2>/dev/null
    rm -f "$folder/cupsd.pid"
  fi
  if [ -f "$folder/spool-folder" ]; then
    rm -rf "$(cat "$folder/spool-folder")"
    rm -f "$folder/spool-folder"
  fi
}

unavailable() {
  echo "$*" > "$folder/unavailable"
  echo "no test printer: $*"
  stop
  exit 0
}

if [ "$action" = stop ]; then
  stop
  exit 0
fi

ppd=$3
stop
rm -rf "$folder"
mkdir -p "$folder"/{cache,state,log,out}
# The filters run as the scheduler's user "lp" and read the spooled jobs: their folders
# lie where that user can reach them, whatever the rights on the way to FOLDER.
spool=$(mktemp -d "${TMPDIR:-/tmp}/partora-cups-XXXXXX") || unavailable "no folder for the print spool"
echo "$spool" > "$folder/spool-folder"
chmod 711 "$spool"
mkdir -p "$spool"/{requests,tmp}
chmod 1777 "$spool/tmp"
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || unavailable "cupsd is not installed (scripts/install-deps installs it)"
command -v lpadmin >/dev/null || unavailable "lpadmin is not installed (scripts/install-deps installs it)"
[ -x /usr/lib/cups/filter/gziptoany ] || unavailable "the CUPS filter gziptoany is not installed"

cat > "$folder/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $folder
RequestRoot $spool/requests
TempDir $spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
Printcap $folder/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
cat > "$folder/cupsd.conf" <<CONF
Listen $folder/cups.sock
WebInterface No
Browsing No
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

"$cupsd" -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" < /dev/null > "$folder/log/cupsd.out" 2>&1 &
echo $! > "$folder/cupsd.pid"
export CUPS_SERVER="$folder/cups.sock"
for _ in $(seq 50); do
  [ -S "$CUPS_SERVER" ] && break
  kill -0 "$(cat "$folder/cupsd.pid")" 2>/dev/null || unavailable "cupsd did not start: $(tail -n 3 "$folder/log/cupsd.out" "$folder/log/error_log" 2>/dev/null | tr '\n' ' ')"
  sleep 0.1
done
[ -S "$CUPS_SERVER" ] || unavailable "cupsd did not open its socket"
lpadmin -p PartoraTest -E -v "file://$folder/out/job.pdf" -P "$ppd" 2>/dev/null \
  || unavailable "the test queue could not be set up: $(lpadmin -p PartoraTest -E -v "file://$folder/out/job.pdf" -P "$ppd" 2>&1)"
lpadmin -d PartoraTest || unavailable "the test queue could not be made the default printer"
echo "test printer PartoraTest ready on $CUPS_SERVER"
