#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root and checks that desktops find what they need.
set -euo pipefail
build=${1:?usage: test-package.sh BUILD_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
dpkg-deb -x "$deb" "$scratch/root"

fail=0
expect() { [[ -e "$scratch/root/$1" ]] || { echo "missing: /$1"; fail=1; }; }
expect usr/bin/passgen
expect usr/share/applications/app.passgen.Passgen.desktop
expect usr/share/metainfo/app.passgen.Passgen.metainfo.xml
for size in 16 32 48 64 128; do expect "usr/share/icons/hicolor/${size}x${size}/apps/passgen.png"; done
expect usr/share/icons/hicolor/scalable/apps/passgen.svg
expect usr/share/passgen/simbols
expect usr/share/doc/passgen/copyright

# Symbols only bloat the download; a stripped ELF says so.
file -L "$scratch/root/usr/bin/passgen" | grep -q ', stripped' || { echo "usr/bin/passgen is not stripped"; fail=1; }
desktop="$scratch/root/usr/share/applications/app.passgen.Passgen.desktop"
# Docks group the window with its launcher by the window's class.
grep -qx 'StartupWMClass=passgen' "$desktop" || { echo "the launcher names no StartupWMClass=passgen"; fail=1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libsodium23 qt6-qpa-plugins fonts-wine fonts-dejavu-core; do
    [[ "$depends" == *"$dep"* ]] || { echo "Depends lacks $dep"; fail=1; }
done
if dpkg-deb -c "$deb" | grep -E -v ' \./usr/(bin|share)/' | grep -E -v ' \./$| \./usr/$'; then
    echo "files outside /usr/bin and /usr/share"; fail=1
fi

# Hints count too: each one is something a desktop shows wrongly (a launcher listed twice).
validation=$(desktop-file-validate "$desktop" 2>&1) || fail=1
[[ -z "$validation" ]] || { echo "$validation"; fail=1; }
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/app.passgen.Passgen.metainfo.xml" || fail=1

# The packaged program prints passwords without a display, from the default set it ships.
mkdir "$scratch/home"
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$scratch/home" \
    XDG_CONFIG_HOME="$scratch/home/.config" "$scratch/root/usr/bin/passgen" -n 3 -l 20) || true
[[ $printed =~ ^([A-Za-z0-9]{20}$'\n'){2}[A-Za-z0-9]{20}$ ]] || { echo "passgen -n 3 -l 20: $printed"; fail=1; }

# `man passgen` finds the English page in any locale and the Russian one under a Russian locale;
# both name the program for whatis. The completion offers the options.
man="$scratch/root/usr/share/man"
for page in man1/passgen.1.gz ru/man1/passgen.1.gz; do
    expect "usr/share/man/$page"
    lexgrog "$man/$page" | grep -q ': "passgen - ' || { echo "no whatis line in $page"; fail=1; }
done
found=$(MANPATH="$man" LC_ALL=C.UTF-8 man -w passgen) || true
[[ $found == "$man/man1/passgen.1.gz" ]] || { echo "man passgen finds ${found:-nothing}"; fail=1; }
MANPATH="$man" LC_ALL=C.UTF-8 MANWIDTH=80 man passgen 2>&1 | grep -q -- '--count=N' \
    || { echo "man passgen shows no options"; fail=1; }
mkdir "$scratch/locale"
localedef -i ru_RU -f UTF-8 "$scratch/locale/ru_RU.UTF-8" >/dev/null 2>&1 || true  # 1 on warnings
if [[ -e $scratch/locale/ru_RU.UTF-8/LC_MESSAGES ]]; then
    found=$(LOCPATH="$scratch/locale" LC_ALL=ru_RU.UTF-8 MANPATH="$man" man -w passgen) || true
    [[ $found == "$man/ru/man1/passgen.1.gz" ]] || { echo "in Russian man finds ${found:-nothing}"; fail=1; }
fi
completion="$scratch/root/usr/share/bash-completion/completions/passgen"
expect usr/share/bash-completion/completions/passgen
# shellcheck disable=SC2016
bash -c 'source "$1"; COMP_WORDS=(passgen --st); COMP_CWORD=1; _passgen; [[ "${COMPREPLY[*]}" == --strength ]]' \
    _ "$completion" || { echo "the completion does not offer --strength"; fail=1; }

[[ $fail -eq 0 ]] && echo "package: 1 passed, 0 failed" || echo "package: 0 passed, 1 failed"
exit $fail
