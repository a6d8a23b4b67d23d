# Sourced by the scripts: a Wine prefix and an X display of this checkout's own, so that
# several checkouts can run at once. Sets WINEPREFIX, DISPLAY, WINEDEBUG, WINEDLLOVERRIDES.
# QW_WINE_STATE names another folder for the prefix and the display's files, so that one
# checkout can run two sets of Windows programs side by side.

qw_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
qw_state="${QW_WINE_STATE:-$qw_root/build/wine}"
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
  # Xvfb picks a free display itself and writes its number once it listens, so that
  # checkouts starting at the same moment never share one.
  local numberFile="$qw_state/xvfb.display"
  rm -f "$numberFile"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$numberFile" >"$qw_state/xvfb.log" 2>&1 &
  local pid=$! n
  for _ in $(seq 100); do
    n=$(head -n 1 "$numberFile" 2>/dev/null)
    if [ -n "$n" ] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$n"
      echo "$pid" >"$qw_state/xvfb.pid"
      echo "scripts: no display was set; started Xvfb on :$n" >&2
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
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
  # A prefix made before the 32-bit Wine was installed has an empty syswow64 and runs no
  # 32-bit program; updating it does not fill the folder, so it is made again.
  if [ -f "$WINEPREFIX/.quillwork-ready" ] && [ -n "$qw_wine32" ] &&
     [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
    echo "scripts: the Wine prefix cannot run 32-bit programs; making it again" >&2
    wineserver -k 2>/dev/null || true
    rm -f "$WINEPREFIX/.quillwork-ready"
  fi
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

# The two loaders, without the wrapper's complaint about a missing 32-bit Wine. qw_wine32 is
# empty where the 32-bit half of Wine is not installed.
if [ -x /usr/lib/wine/wine64 ]; then qw_wine=/usr/lib/wine/wine64; else qw_wine=wine; fi
if [ -x /usr/lib/wine/wine ]; then qw_wine32=/usr/lib/wine/wine; else qw_wine32=""; fi

# Whether an executable is a 32-bit program: the machine field of its PE header.
qw_is_32bit() {
  local offset machine
  offset=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
  [ -n "$offset" ] || return 1
  machine=$(od -An -tx2 -j"$((offset + 4))" -N2 "$1" 2>/dev/null | tr -d ' ')
  [ "$machine" = 014c ]
}

# The loader for one executable: the 32-bit one for a 32-bit program.
qw_loader() {
  if qw_is_32bit "$1"; then
    [ -n "$qw_wine32" ] || { echo "scripts: $1 is a 32-bit program and the 32-bit Wine is missing; run scripts/bootstrap" >&2; return 1; }
    echo "$qw_wine32"
  else
    echo "$qw_wine"
  fi
}
