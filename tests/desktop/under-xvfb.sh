#!/bin/sh
# Runs a test program under a private X server. Without xvfb-run, or when its server will
# not start, the program runs with no display and its window tests skip.
if command -v xvfb-run >/dev/null 2>&1 &&
    xvfb-run -a -s "-screen 0 2560x1440x24" true >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 2560x1440x24" "$@"
fi
unset DISPLAY
exec "$@"
