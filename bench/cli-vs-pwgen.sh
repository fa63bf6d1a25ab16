#!/usr/bin/env bash
# Times the program's command line, `passgen -n 999 -l 999`, as a whole process (start-up with its
# Qt libraries, reading the sets, drawing, writing) against `pwgen -sy 999 999`, the same output
# from the same 94 printable characters. The program runs as a portable copy in a scratch folder
# whose simbols holds those 94 characters. With passgen_batch built too, it joins as a third
# peer: the generator alone, without the program around it. The commands run interleaved, in a
# rotating order, so that each round meets one load of the machine; prints each command's median
# and, per round, the ratio of the command line to each peer: the median of those ratios with the
# lowest and the highest. Goal: at most 0.2 of pwgen.
# Usage: bench/cli-vs-pwgen.sh BUILD_DIR    (RUNS=N rounds, default 30)
set -euo pipefail
build=${1:?usage: bench/cli-vs-pwgen.sh BUILD_DIR}
program="$build/app/passgen"
batch="$build/bench/passgen_batch"
runs=${RUNS:-30}
[[ -x $program ]] || { echo "missing $program" >&2; exit 2; }
command -v pwgen >/dev/null || { echo "pwgen is not installed (apt-get install pwgen)" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/passgen"
python3 -c 'import sys; sys.stdout.buffer.write(bytes(range(33, 127)) + b"\r\n")' >"$scratch/simbols"
[[ -x $batch ]] || batch=

python3 - "$scratch/passgen" "$runs" "$batch" <<'PY'
import statistics, subprocess, sys, time
program, runs, batch = sys.argv[1], int(sys.argv[2]), sys.argv[3]
commands = {
    "passgen -n 999 -l 999": [program, "-n", "999", "-l", "999"],
    "pwgen -sy 999 999": ["pwgen", "-sy", "999", "999"],
}
if batch:
    commands["passgen_batch"] = [batch]
def run(argv):
    start = time.perf_counter()
    done = subprocess.run(argv, stdout=subprocess.PIPE, check=True)
    elapsed = time.perf_counter() - start
    if len(done.stdout) != 999 * 1000:
        sys.exit("%s printed %d bytes" % (argv[0], len(done.stdout)))
    return elapsed
names = list(commands)
for name in names * 2:  # warm the caches
    run(commands[name])
times = {name: [] for name in names}
for i in range(runs):
    order = names[i % len(names):] + names[:i % len(names)]
    for name in order:
        times[name].append(run(commands[name]))
for name in names:
    t = times[name]
    print(f"{name:<22} median {statistics.median(t) * 1000:8.2f} ms  "
          f"(lowest {min(t) * 1000:.2f}, highest {max(t) * 1000:.2f}; {runs} runs)")
cli = names[0]
for peer in names[1:]:
    r = [a / b for a, b in zip(times[cli], times[peer])]
    print(f"{cli} / {peer:<22} median {statistics.median(r):.3f}  "
          f"(lowest {min(r):.3f}, highest {max(r):.3f})")
PY
