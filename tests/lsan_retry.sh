#!/bin/sh
# Runs one test program. When LeakSanitizer's own tracer crashed while
# stopping the threads for its leak check at exit (a fault of the sanitizer,
# not of the program: it is rare and seen with the GL driver's threads), the
# leak check did not run, so the program runs once more. Any other failure,
# a real leak report included, counts at once. The output streams through as
# it comes, so a run stopped by a time-out still shows it.
out=$(mktemp) || exit 1
status=$(mktemp) || exit 1
{ "$@"; echo $? >"$status"; } 2>&1 | tee "$out"
rc=$(cat "$status")
if [ "$rc" -ne 0 ] && grep -q "Tracer caught signal" "$out" && ! grep -q "^FAIL!" "$out"; then
    echo "LeakSanitizer's tracer crashed: running the test once more"
    "$@"
    rc=$?
fi
rm -f "$out" "$status"
exit "$rc"
