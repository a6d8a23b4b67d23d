# Sourced by the scripts: a Wine prefix and an X display of this checkout's own, so that
# several checkouts can run at once. Sets WINEPREFIX, DISPLAY, WINEDEBUG, WINEDLLOVERRIDES.

qw_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
qw_state="$qw_root/build/wine"
mkdir -p "$qw_state"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="$qw_state/prefix"
export WINEARCH=win64

# Starts Xvfb on a free display unless one is usable already. With QW_OWN_DISPLAY=1 a
# display of our own is started even when DISPLAY is set.
qw_start_display() {
  if [ -n "${DISPLAY:-}" ] && [ "${QW_OWN_DISPLAY:-0}" != 1 ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  command -v Xvfb >/dev/null || { echo "scripts: Xvfb is missing; run scripts/bootstrap" >&2; return 1; }
  local n
  for n in $(seq 40 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp >"$qw_state/xvfb.log" 2>&1 &
    local pid=$!
    for _ in $(seq 50); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        echo "$pid" >"$qw_state/xvfb.pid"
        echo "scripts: no display was set; started Xvfb on :$n" >&2
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  done
  echo "scripts: could not start Xvfb; see $qw_state/xvfb.log" >&2
  return 1
}

qw_stop_display() {
  if [ -f "$qw_state/xvfb.pid" ]; then
    kill "$(cat "$qw_state/xvfb.pid")" 2>/dev/null || true
    rm -f "$qw_state/xvfb.pid"
  fi
}

# Makes the prefix once: a virtual desktop (windows get captions and open fast under Xvfb)
# and Wine's own fonts, so caption buttons and MS Sans Serif are there.
qw_prepare_prefix() {
  if [ ! -f "$WINEPREFIX/.quillwork-ready" ]; then
    echo "scripts: making the Wine prefix $WINEPREFIX (once)" >&2
    rm -rf "$WINEPREFIX"
    wineboot --init >"$qw_state/wineboot.log" 2>&1 || { echo "scripts: wineboot failed; see $qw_state/wineboot.log" >&2; return 1; }
    wineserver -w
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x900 /f >/dev/null 2>&1
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    local f
    for f in /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma*.ttf /usr/share/wine/fonts/sserife.fon; do
      [ -e "$f" ] && ln -sf "$f" "$fonts/"
    done
    wineserver -w
    touch "$WINEPREFIX/.quillwork-ready"
  fi
  # A persistent server keeps each program's start fast. Wine's own services start with
  # the first program and inherit its output; started here, they hold no caller's pipe.
  wineserver -p </dev/null >/dev/null 2>&1
  "$qw_wine" cmd.exe /c exit </dev/null >/dev/null 2>&1
}

qw_stop_wine() {
  wineserver -k 2>/dev/null || true
}

# A path on this machine as the Windows program sees it.
qw_windows_path() {
  winepath -w "$1" 2>/dev/null
}

# The 64-bit loader, without the wrapper's complaint about a missing 32-bit Wine.
if [ -x /usr/lib/wine/wine64 ]; then qw_wine=/usr/lib/wine/wine64; else qw_wine=wine; fi
