#!/usr/bin/env bash
# Side-by-side speed of this worktree and an earlier commit, on the same machine in one run.
#
#   bench/compare_speed.sh [BASE_REF] [FILTER] [ROUNDS]
#
# Builds borvane_bench of BASE_REF (default: main) in a temporary folder, with this worktree's
# bench/ and the test fixtures it uses (tests/engine/engine_fixture.h, tests/support/) laid over it so
# that both programs run the same benchmarks; where that does not build (a benchmark of this worktree
# needs code the base lacks), the base's own bench/ is built instead and the benchmarks found in both
# are compared. Builds this worktree's borvane_bench (default preset); then runs the two in turns ROUNDS times
# (default 5) and prints each benchmark's median CPU time for both and their ratio (base / this): on a
# machine shared with other work the CPU time of these single-threaded benchmarks holds steadier
# than the wall-clock time.
# FILTER is a --benchmark_filter regular expression (default: the run core, the grid fill and the
# Run Analysis command). Needs cmake, ninja, python3; uses ccache when it is installed.
set -euo pipefail

base_ref=${1:-main}
filter=${2:-'AxialRunCore|FillTzGridWindow|RunAnalysisCommand'}
rounds=${3:-5}
jobs=${BORVANE_BENCH_JOBS:-3}

root=$(git rev-parse --show-toplevel)
# Inside the build folder, so that ccache finds the base's unchanged files under the same relative paths.
mkdir -p "$root/build"
work=$(mktemp -d "$root/build/compare_XXXXXX")
trap 'rm -rf "$work"' EXIT
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$root")} CCACHE_NOHASHDIR=1
fi

echo "base: $(git -C "$root" rev-parse --short "$base_ref") ($base_ref); this: $(git -C "$root" rev-parse --short HEAD) and the worktree's changes"
mkdir -p "$work/base"
git -C "$root" archive "$base_ref" | tar -x -C "$work/base"
rm -rf "$work/base/bench"
cp -r "$root/bench" "$work/base/bench"
mkdir -p "$work/base/tests/engine" "$work/base/tests/support"
cp "$root/tests/engine/engine_fixture.h" "$work/base/tests/engine/engine_fixture.h"
if [[ -d "$root/tests/support" ]]; then cp -r "$root/tests/support/." "$work/base/tests/support/"; fi

build_base() { (cd "$work/base" && cmake --preset default >/dev/null && cmake --build --preset default -j"$jobs" --target borvane_bench >/dev/null); }
if ! build_base 2>"$work/base_build.log"; then
  echo "this worktree's bench/ does not build on $base_ref: the base runs its own bench/ (benchmarks of the same name compared)"
  rm -rf "$work/base/bench"
  git -C "$root" archive "$base_ref" bench tests/engine | tar -x -C "$work/base"
  build_base
fi
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default -j"$jobs" --target borvane_bench >/dev/null)

base_bin="$work/base/build/default/bench/borvane_bench"
this_bin="$root/build/default/bench/borvane_bench"
for ((r = 1; r <= rounds; ++r)); do
  "$base_bin" --benchmark_filter="$filter" --benchmark_out="$work/base_$r.json" --benchmark_out_format=json >/dev/null 2>&1
  "$this_bin" --benchmark_filter="$filter" --benchmark_out="$work/this_$r.json" --benchmark_out_format=json >/dev/null 2>&1
done

python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
def times(kind):
    out = {}
    for r in range(1, rounds + 1):
        with open(f"{work}/{kind}_{r}.json") as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type", "iteration") != "iteration" or "error_occurred" in b:
                    continue
                out.setdefault(b["name"], []).append((b["cpu_time"], b["time_unit"]))
    return out
base, this = times("base"), times("this")
print(f"{'benchmark':48} {'base':>14} {'this':>14} {'ratio':>7}")
for name in this:
    if name not in base:
        continue
    unit = this[name][0][1]
    b = statistics.median(t for t, _ in base[name])
    t = statistics.median(t for t, _ in this[name])
    print(f"{name:48} {b:11.3f} {unit:2} {t:11.3f} {unit:2} {b / t:7.2f}")
PY
