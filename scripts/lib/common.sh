# Sourced by the scripts: the checkout's root, and configuring and building a preset.
qw_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$qw_root"
# Checkouts side by side (git worktrees) share one compiler cache: paths are hashed relative
# to the folder that holds them, and the build folder is not part of the hash.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$qw_root")}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# Configures a preset when it has no build yet, then builds it (or just the given targets).
# Prints only what went wrong.
qw_build() {
  local preset=$1; shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  mkdir -p build
  local log="build/$preset.log"
  if [ ! -f "build/$preset/build.ninja" ]; then
    if ! cmake --preset "$preset" >"$log" 2>&1; then
      tail -n 40 "$log" >&2
      echo "scripts: configuring $preset failed; the lines above say why" >&2
      return 1
    fi
  fi
  if ! cmake --build "build/$preset" "${targets[@]}" >"$log" 2>&1; then
    grep -v '^\[[0-9]*/[0-9]*\] ' "$log" | tail -n 60 >&2
    echo "scripts: building $preset failed; the lines above say why" >&2
    return 1
  fi
}
