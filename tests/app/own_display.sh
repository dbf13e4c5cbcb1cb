# Sourced by the windowed checks: start_own_display starts an Xvfb of our own
# on a display number the server picks as free (-displayfd), exports DISPLAY
# for it and stops it when the script exits. A fixed number would be shared
# with a check of another build running at the same moment, and the first of
# the two to finish would take the other's screen away.
start_own_display() {
  own_display_file=$(mktemp)
  Xvfb -displayfd 1 -screen 0 720x1280x24 >"$own_display_file" 2>/dev/null &
  own_xvfb_pid=$!
  i=0
  while [ ! -s "$own_display_file" ]; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$own_xvfb_pid" 2>/dev/null; then
      echo "FAIL: Xvfb did not start"
      exit 1
    fi
    sleep 0.1
  done
  DISPLAY=:$(head -n 1 "$own_display_file")
  export DISPLAY
  rm -f "$own_display_file"
}

stop_own_display() {
  [ -n "${own_xvfb_pid:-}" ] && kill "$own_xvfb_pid" 2>/dev/null
  own_xvfb_pid=""
}
