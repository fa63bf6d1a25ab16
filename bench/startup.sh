#!/usr/bin/env bash
# Start-up of passgen beside bench_bare_window, a plain Qt window with the same controls: the time
# from exec to the mapping of the main window and to its first frame, and the peak resident set
# size of a start that ends with the window being closed right after that frame. Each program
# runs under its own Xvfb (depth 24, no window manager), the runs interleaved in pairs, after two
# warm-up runs each; prints the medians side by side, then the ratio of each pair, passgen over
# the bare window, as the median of the pairs' ratios with its quartiles and extremes, against
# the goals (time to the mapped window <= 1.15x, memory <= 1.2x; the first frame has no goal, it
# shows what the user sees).
#
# The probe (startup_probe) execs the program and waits on a raw X connection for the MapNotify
# of the window with the main window's title and for the first DAMAGE report on it, so the
# figures have no polling interval in them; the peak RSS is ru_maxrss from wait4, the same figure
# /usr/bin/time prints as %M.
# Usage: bench/startup.sh BUILD_DIR     (RUNS=N for other than the default 40 runs, at least 10)
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR}
runs=${RUNS:-40}
((runs >= 10)) || runs=10
title='Генератор'
probe="$build/bench/startup/startup_probe"
bare="$build/bench/startup/bench_bare_window"
passgen="$build/app/passgen"
for exe in "$probe" "$bare" "$passgen"; do
    [[ -x $exe ]] || { echo "missing $exe: build with -DPASSGEN_BENCH=ON" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh bench)" >&2; exit 2; }

tmp=$(mktemp -d)
servers=()
cleanup() {
    for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

# passgen keeps its two files beside itself: a private copy reads and writes them there, never in
# the build tree. A typical set: letters and digits, a few look-alikes excluded.
mkdir -p "$tmp/app" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$passgen" "$tmp/app/passgen"
printf 'abcdefghijklmnopqrstuvwxyz\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n0123456789\r\n' >"$tmp/app/simbols"
printf 'lI1O0\r\n' >"$tmp/app/excluds"

# Starts an Xvfb on a free display; it writes the display's number to display.NAME once ready.
start_server() {
    local file="$tmp/display.$1"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
    servers+=($!)
    for ((i = 0; i < 100; i++)); do
        [[ -s $file ]] && return
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
    exit 2
}
start_server bare
start_server passgen
read -r bareDisplay <"$tmp/display.bare"
read -r passgenDisplay <"$tmp/display.passgen"

# One start of a program on a display; appends "map_us frame_us rss_kb" to its results file.
measure() {
    local name=$1 display=$2 exe=$3 line
    line=$(env DISPLAY=":$display" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb \
        "$probe" "$title" "$exe" 2>"$tmp/$name.err") \
        || { echo "$name failed:" >&2; tail -n 20 "$tmp/$name.err" >&2; exit 1; }
    [[ $line =~ map_us=([0-9]+)\ frame_us=([0-9]+)\ rss_kb=([0-9]+) ]] \
        || { echo "$name: unexpected '$line'" >&2; exit 1; }
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[3]}" >>"$tmp/$name.runs"
}

for ((i = 0; i < 2; i++)); do
    measure warmup "$bareDisplay" "$bare"
    measure warmup "$passgenDisplay" "$tmp/app/passgen"
done
# Which program goes first alternates, so that neither always starts on the heels of the other.
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
        measure bare "$bareDisplay" "$bare"
        measure passgen "$passgenDisplay" "$tmp/app/passgen"
    else
        measure passgen "$passgenDisplay" "$tmp/app/passgen"
        measure bare "$bareDisplay" "$bare"
    fi
done

# The median of column $2 of file $1.
median() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bare_=$(for col in 1 2 3; do median "$tmp/bare.runs" $col; done | tr '\n' ' ')
pass_=$(for col in 1 2 3; do median "$tmp/passgen.runs" $col; done | tr '\n' ' ')

echo "start-up of the main window, medians of $runs runs each (Xvfb depth 24, no window manager)"
awk -v bare="$bare_" -v pass="$pass_" 'BEGIN {
    split(bare, b, " "); split(pass, p, " ")
    printf "%-18s %12s %14s %12s\n", "program", "to mapped", "to 1st frame", "peak RSS"
    printf "%-18s %9.2f ms %11.2f ms %9d kB\n", "bench_bare_window", b[1] / 1000, b[2] / 1000, b[3]
    printf "%-18s %9.2f ms %11.2f ms %9d kB\n", "passgen", p[1] / 1000, p[2] / 1000, p[3]
}'
# Line i of both files is one interleaved pair: its ratio, per column.
paste -d' ' "$tmp/passgen.runs" "$tmp/bare.runs" | awk '{ print $1 / $4, $2 / $5, $3 / $6 }' \
    >"$tmp/ratios"
# Column $2 of file $1 sorted: the value at quantile $3 (nearest rank).
quantile() {
    cut -d' ' -f"$2" "$1" | sort -g | awk -v q="$3" '{ v[NR] = $1 } END {
        i = int(q * (NR - 1) + 0.5) + 1; print v[i] }'
}
echo "passgen / bare per pair ($runs pairs): median [quartiles] (lowest-highest)"
for col in 1 2 3; do
    printf '%s %s %s %s %s\n' "$(quantile "$tmp/ratios" $col 0.5)" "$(quantile "$tmp/ratios" $col 0.25)" \
        "$(quantile "$tmp/ratios" $col 0.75)" "$(quantile "$tmp/ratios" $col 0)" "$(quantile "$tmp/ratios" $col 1)"
done | awk '{ m[NR] = $1; line[NR] = sprintf("%.3f [%.3f %.3f] (%.3f-%.3f)", $1, $2, $3, $4, $5) }
END {
    printf "%-14s %s\n", "to mapped", line[1]
    printf "%-14s %s\n", "to 1st frame", line[2]
    printf "%-14s %s\n", "peak RSS", line[3]
    printf "goals: to mapped <= 1.15 %s, peak RSS <= 1.20 %s\n", m[1] <= 1.15 ? "met" : "missed",
        m[3] <= 1.20 ? "met" : "missed"
}'
