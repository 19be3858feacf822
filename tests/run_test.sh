#!/bin/sh
# Runs one test program in folders of its own: a fresh temporary folder
# (TMPDIR) that also holds its home (h: configuration, data, cache) and its
# runtime folder (r), so no two tests (nor two suites, nor a test and the
# developer's own client) share a database, a drive folder, an instance
# lock or socket, or the watchdog's lock. The folder is removed after a pass
# and kept after a failure. Its loopback addresses the program claims
# itself (tests/support/testnet.h).
#
# When LeakSanitizer's own tracer crashed while stopping the threads for its
# leak check at exit (a fault of the sanitizer, not of the program: it is
# rare and seen with the GL driver's threads), the leak check did not run,
# so the program runs once more. Any other failure, a real leak report
# included, counts at once. The output streams through as it comes, so a run
# stopped by a time-out still shows it.
# Short names: a socket's path in these folders must fit 108 bytes.
root=$(mktemp -d "${TMPDIR:-/tmp}/t.XXXXXX") || exit 1
mkdir -p "$root/r" "$root/h/.config" "$root/h/.local/share" "$root/h/.cache" || exit 1
chmod 700 "$root/r"
TMPDIR=$root HOME=$root/h XDG_RUNTIME_DIR=$root/r XDG_CONFIG_HOME=$root/h/.config \
    XDG_DATA_HOME=$root/h/.local/share XDG_CACHE_HOME=$root/h/.cache
export TMPDIR HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
out=$root/.output
{ "$@"; echo $? >"$root/.status"; } 2>&1 | tee "$out"
rc=$(cat "$root/.status")
if [ "$rc" -ne 0 ] && grep -q "Tracer caught signal" "$out" && ! grep -q "^FAIL!" "$out"; then
    echo "LeakSanitizer's tracer crashed: running the test once more"
    "$@"
    rc=$?
fi
if [ "$rc" -eq 0 ]; then
    rm -rf "$root"
else
    echo "the test's folders are kept in $root"
fi
exit "$rc"
