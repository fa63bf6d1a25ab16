#!/usr/bin/env bash
# Installs the Debian packages a task needs when they are missing: with apt-get as root,
# otherwise it prints the install line and fails.
# Usage: scripts/deps.sh run|test|package|bench|fuzz|lint ...
set -euo pipefail

declare -A sets
sets[run]="cmake make g++ pkg-config qt6-base-dev libgl-dev libsodium-dev libicu-dev libxcb-xkb-dev fonts-wine fonts-dejavu-core fonts-liberation2 qt6-translations-l10n"
sets[test]="${sets[run]} googletest libgtest-dev libgmock-dev xvfb xauth xdotool xclip openbox x11-utils x11-apps imagemagick python3 python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon dpkg-dev file appstream desktop-file-utils locales libc-l10n man-db qt6ct qt6-gtk-platformtheme"
# The .deb's Depends come from dpkg-shlibdeps (dpkg-dev), which CPack runs on what file calls ELF.
sets[package]="${sets[run]} dpkg-dev file"
sets[bench]="${sets[test]} libbenchmark-dev hyperfine pwgen time libxcb1-dev libxcb-damage0-dev"
sets[fuzz]="${sets[test]} clang libclang-rt-14-dev"
# The format check needs the very version of .clang-format's dialect: Debian 12's clang-format 14.
sets[lint]="clang-format clang-tidy python3"

wanted=()
for task in "$@"; do
    [[ -n "${sets[$task]:-}" ]] || { echo "unknown set: $task" >&2; exit 2; }
    read -ra list <<<"${sets[$task]}"
    wanted+=("${list[@]}")
done

missing=()
for pkg in $(printf '%s\n' "${wanted[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# One command for both: what root runs is what a user is told to run as root.
update=(apt-get update -qq)
install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    "${update[@]}"
    "${install[@]}"
else
    echo "Missing packages. Install them as root:" >&2
    echo "  ${update[*]} && ${install[*]}" >&2
    exit 1
fi
