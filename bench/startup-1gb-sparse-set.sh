#!/usr/bin/env bash
# One start-up of passgen on a 1 GiB simbols that is all NUL (a sparse file): the time from exec
# to the mapping of the main window and to its first frame, and the peak resident set size of a
# start that ends with the window being closed right after that frame, also as a multiple of the
# file's size. One run: it takes seconds and gigabytes. Measured by startup_probe under its own
# Xvfb (depth 24, no window manager), as bench/startup.sh does.
# Usage: bench/startup-1gb-sparse-set.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench/startup-1gb-sparse-set.sh BUILD_DIR}
title='Генератор'
probe="$build/bench/startup/startup_probe"
passgen="$build/app/passgen"
for exe in "$probe" "$passgen"; do
    [[ -x $exe ]] || { echo "missing $exe: build with -DPASSGEN_BENCH=ON" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh bench)" >&2; exit 2; }

tmp=$(mktemp -d)
server=
cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# passgen keeps its two files beside itself: a private copy reads them there.
mkdir -p "$tmp/app" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$passgen" "$tmp/app/passgen"
size=$((1024 * 1024 * 1024))
truncate -s "$size" "$tmp/app/simbols"
: >"$tmp/app/excluds"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
server=$!
for ((i = 0; i < 100; i++)); do
    [[ -s $tmp/display ]] && break
    sleep 0.1
done
read -r display <"$tmp/display" || { echo "Xvfb did not start" >&2; exit 2; }

line=$(env DISPLAY=":$display" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb \
    "$probe" "$title" "$tmp/app/passgen" 2>"$tmp/err") \
    || { echo "passgen failed:" >&2; tail -n 20 "$tmp/err" >&2; exit 1; }
[[ $line =~ map_us=([0-9]+)\ frame_us=([0-9]+)\ rss_kb=([0-9]+) ]] \
    || { echo "unexpected '$line'" >&2; exit 1; }
awk -v map="${BASH_REMATCH[1]}" -v frame="${BASH_REMATCH[2]}" -v rss="${BASH_REMATCH[3]}" \
    -v size="$size" 'BEGIN {
    printf "1 GiB sparse simbols, one start: to mapped %.2f s, to 1st frame %.2f s, peak RSS %.2f GiB (%.2fx the file)\n",
        map / 1e6, frame / 1e6, rss / 1048576, rss * 1024 / size
}'
