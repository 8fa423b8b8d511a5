#!/bin/sh
# Runs a test program on a fresh Xvfb display (1280 × 1024). Exit 77 (skipped) with a message
# where Xvfb is missing.
#
#   tests/gui/window/run_xvfb.sh PROGRAM [ARGUMENT...]
[ $# -ge 1 ] || { echo "Aufruf: $0 PROGRAMM [ARGUMENT...]" >&2; exit 2; }
for tool in xvfb-run Xvfb; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run_xvfb: $tool fehlt (xvfb) - Test übersprungen"
        exit 77
    fi
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
