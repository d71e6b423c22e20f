#!/usr/bin/env bash
# Runs a command with a display: the one there is, else a virtual X server
# (xvfb-run) that lives as long as the command.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
