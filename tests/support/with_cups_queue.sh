#!/usr/bin/env bash
# Runs a command with a CUPS server of its own that has one PDF queue (cups-pdf), without
# touching a system CUPS server that may run: its own socket and no network port, its own
# configuration, spool and output folder, all in a temporary folder removed afterwards. The
# command finds the server through CUPS_SERVER, the queue's name in VANTOR_CUPS_QUEUE and the
# folder the queue writes its PDF files into in VANTOR_CUPS_OUT.
#
#   with_cups_queue.sh COMMAND [ARGS...]
#
# Needs the Debian packages cups and printer-driver-cups-pdf (scripts/setup installs them) and
# root, as the PDF backend runs only for root; without root it skips (exit 77).
set -euo pipefail

cupsd=/usr/sbin/cupsd
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for need in "$cupsd" "$backend" "$ppd"; do
    [ -e "$need" ] || { echo "with_cups_queue: $need is missing (scripts/setup installs it)" >&2; exit 1; }
done
if [ "$(id -u)" -ne 0 ]; then
    echo "with_cups_queue: the PDF backend prints only for root; skipped" >&2
    exit 77
fi

root=$(mktemp -d /tmp/vantor-cups-XXXXXX)
chmod 755 "$root"
instance="vantor-${root##*-}"
# The backend reads an instance's settings only beside the system's; the file is named for
# this server alone and goes with it.
pdf_conf="/etc/cups/cups-pdf-$instance.conf"
socket="$root/cups.sock"
pid=""
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -f "$pdf_conf"
    rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root/etc" "$root/spool/tmp" "$root/cache" "$root/state" "$root/log" "$root/out" \
    "$root/pdf-spool"
cat > "$root/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType Basic
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
SystemGroup root
CONF
mkdir -p /etc/cups
cat > "$pdf_conf" <<CONF
Out $root/out
AnonDirName $root/out
Spool $root/pdf-spool
Log $root/log
Grp root
CONF

"$cupsd" -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
pid=$!
# The server answers once its socket is there; lpstat says whether it runs (its exit code
# does not). A loaded machine may take long to start it: only a server that stopped, or one
# silent for minutes, fails.
started=$SECONDS
until [ -S "$socket" ] && [ "$(lpstat -h "$socket" -r 2>/dev/null)" = "scheduler is running" ]; do
    if ! kill -0 "$pid" 2>/dev/null || [ $((SECONDS - started)) -ge 180 ]; then
        echo "with_cups_queue: cupsd did not start" >&2
        cat "$root/log/error_log" >&2 || true
        exit 1
    fi
    sleep 0.1
done
# lpadmin warns that printer drivers are deprecated; only a failure is worth showing.
if ! lpadmin -h "$socket" -p VantorPDF -E -v "cups-pdf:/$instance" -P "$ppd" 2>"$root/lpadmin.err"; then
    echo "with_cups_queue: the queue could not be made" >&2
    cat "$root/lpadmin.err" "$root/log/error_log" >&2 || true
    exit 1
fi

export CUPS_SERVER="$socket" VANTOR_CUPS_QUEUE=VantorPDF VANTOR_CUPS_OUT="$root/out"
status=0
"$@" || status=$?
[ "$status" -eq 0 ] || { echo "--- cupsd's log" >&2; cat "$root/log/error_log" >&2 || true; }
exit "$status"
