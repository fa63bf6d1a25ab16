#!/usr/bin/env bash
# Times passgen_batch (999 passwords of 999 characters) against `pwgen -s 999 999`, the same
# amount of output from a secure source; prints the median of each over at least 10 runs.
# Usage: bench/batch-vs-pwgen.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench/batch-vs-pwgen.sh BUILD_DIR}
batch="$build/bench/passgen_batch"
runs=${RUNS:-20}
[[ -x $batch ]] || { echo "missing $batch: build with -DPASSGEN_BENCH=ON" >&2; exit 2; }
command -v pwgen >/dev/null || { echo "pwgen is not installed (apt-get install pwgen)" >&2; exit 2; }

if command -v hyperfine >/dev/null; then
    json=$(mktemp)
    trap 'rm -f "$json"' EXIT
    hyperfine --style basic --warmup 3 --runs "$runs" --export-json "$json" \
        -n passgen_batch "$batch" -n "pwgen -s 999 999" "pwgen -s 999 999" >/dev/null
    python3 - "$json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f'{r["command"]:<18} median {r["median"] * 1000:8.2f} ms  ({len(r["times"])} runs)')
PY
    exit 0
fi

median_ms() {
    local times=() start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(( (end - start) / 1000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
        m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "%.2f", m / 1000 }'
}
"$batch" >/dev/null # warm the caches
printf '%-18s median %8s ms  (%d runs)\n' passgen_batch "$(median_ms "$batch")" "$runs"
printf '%-18s median %8s ms  (%d runs)\n' "pwgen -s 999 999" "$(median_ms pwgen -s 999 999)" "$runs"
