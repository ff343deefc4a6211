# Starts a private Xvfb display with openbox; sourced. Sets DISPLAY and
# registers the clean-up on exit. Usage: kaeru_start_display [bare]
# (bare: no window manager)
kaeru_start_display() {
    local n=91
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    KAERU_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! xdpyinfo >/dev/null 2>&1; then
        kaeru_log "Xvfb did not start on $DISPLAY"
        return 1
    fi
    if [ "${1:-}" != bare ]; then
        openbox >/dev/null 2>&1 &
        KAERU_WM_PID=$!
        sleep 0.5
    fi
    trap kaeru_stop_display EXIT
}

kaeru_stop_display() {
    # A bare display serves a few tests within a run whose wineserver is kept
    # up for the others (test.sh): leave that one alone.
    [ -n "${KAERU_WM_PID:-}" ] && { wineserver -k 2>/dev/null || true; }
    [ -n "${KAERU_WM_PID:-}" ] && kill "$KAERU_WM_PID" 2>/dev/null || true
    [ -n "${KAERU_XVFB_PID:-}" ] && kill "$KAERU_XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
}
