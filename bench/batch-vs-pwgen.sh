#!/usr/bin/env bash
# Times passgen_batch (999 passwords of 999 characters from our generator, as one process)
# against `pwgen -sy 999 999` (the same output from 94 characters, from a secure source) and
# against `passgen_batch --floor` (the same draws straight from the keystream). The three
# run interleaved, in a rotating order, so that each round meets one load of the machine; prints
# each program's median and, per round, the ratio of passgen_batch to each peer: the median of
# those ratios with the lowest and the highest.
# Usage: bench/batch-vs-pwgen.sh BUILD_DIR    (RUNS=N rounds, default 30)
set -euo pipefail
build=${1:?usage: bench/batch-vs-pwgen.sh BUILD_DIR}
batch="$build/bench/passgen_batch"
runs=${RUNS:-30}
[[ -x $batch ]] || { echo "missing $batch: build with -DPASSGEN_BENCH=ON" >&2; exit 2; }
command -v pwgen >/dev/null || { echo "pwgen is not installed (apt-get install pwgen)" >&2; exit 2; }

python3 - "$batch" "$runs" <<'PY'
import statistics, subprocess, sys, time
batch, runs = sys.argv[1], int(sys.argv[2])
commands = {
    "passgen_batch": [batch],
    "pwgen -sy 999 999": ["pwgen", "-sy", "999", "999"],
    "passgen_batch --floor": [batch, "--floor"],
}
def run(argv):
    start = time.perf_counter()
    subprocess.run(argv, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start
names = list(commands)
for name in names * 2:  # warm the caches
    run(commands[name])
times = {name: [] for name in names}
for i in range(runs):
    order = names[i % 3:] + names[:i % 3]
    for name in order:
        times[name].append(run(commands[name]))
for name in names:
    print(f"{name:<22} median {statistics.median(times[name]) * 1000:8.2f} ms  ({runs} runs)")
for peer in names[1:]:
    r = [a / b for a, b in zip(times["passgen_batch"], times[peer])]
    print(f"passgen_batch / {peer:<22} median {statistics.median(r):.3f}  (lowest {min(r):.3f}, highest {max(r):.3f})")
PY
