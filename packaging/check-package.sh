#!/usr/bin/env bash
# Checks the Debian package made in a build folder, as a user would get it:
#   packaging/check-package.sh BUILD
# lintian must find no errors; the package unpacked into a temporary root must hold the
# program, its data, the desktop entry, metainfo, icons and manual pages; and the unpacked
# program, started offscreen, must reach its menu with its data found beside it in
# ../share/rerozivevo.
set -euo pipefail

build=${1:?usage: $0 BUILD}
# The newest, should older versions lie beside it.
deb=$(ls -t "$build"/rerozivevo_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  echo "package-check: no rerozivevo_*.deb in $build: make package makes it" >&2
  exit 1
fi

# lintian as root needs to be told it may; its tags go to the output, errors fail the check.
lintian_out=$(lintian --allow-root "$deb" 2>&1) || true
[ -z "$lintian_out" ] || echo "$lintian_out"
if grep -q '^E: ' <<<"$lintian_out"; then
  echo "package-check: lintian reports errors" >&2
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

missing=0
for f in usr/bin/rerozivevo usr/bin/rerozivevo-temi usr/share/rerozivevo/words_i.txt usr/share/rerozivevo/Pictures/icon.png \
         usr/share/rerozivevo/Sounds/Music.wav usr/share/rerozivevo/README.md usr/share/rerozivevo/CREDITS.md \
         usr/share/icons/hicolor/scalable/apps/rerozivevo.svg usr/share/icons/hicolor/512x512/apps/rerozivevo.png \
         usr/share/icons/hicolor/16x16/apps/rerozivevo.png usr/share/doc/rerozivevo/copyright \
         usr/share/man/man1/rerozivevo.1.gz usr/share/man/de/man1/rerozivevo.1.gz \
         usr/share/man/es/man1/rerozivevo.1.gz usr/share/man/fr/man1/rerozivevo.1.gz; do
  [ -f "$root/$f" ] || { echo "package-check: the package lacks /$f" >&2; missing=1; }
done
module=("$root"/usr/lib/*/rerozivevo/rerozivevo-sound.so)
[ -f "${module[0]}" ] || { echo "package-check: the package lacks the sound module in /usr/lib/<multiarch>/rerozivevo" >&2; missing=1; }
desktop=("$root"/usr/share/applications/*rerozivevo*.desktop)
metainfo=("$root"/usr/share/metainfo/*rerozivevo*.metainfo.xml)
[ -f "${desktop[0]}" ] || { echo "package-check: no desktop entry in /usr/share/applications" >&2; missing=1; }
[ -f "${metainfo[0]}" ] || { echo "package-check: no metainfo in /usr/share/metainfo" >&2; missing=1; }
[ "$missing" -eq 0 ] || exit 1
[ "${#desktop[@]}" -eq 2 ] || { echo "package-check: expected the games' and the topic maker's desktop entries" >&2; exit 1; }
desktop-file-validate "${desktop[@]}"
# The metainfo both ways: offline, and with the network, where the validator also tries every
# address it names (on a machine without a network such an address fails too).
for net in --no-net ""; do
  appstreamcli validate $net --pedantic "${metainfo[0]}" >/dev/null || {
    appstreamcli validate $net --pedantic "${metainfo[0]}"
    echo "package-check: the metainfo fails appstreamcli validate ${net:-(with the network)}" >&2
    exit 1
  }
done

# The unpacked program, as the menu starts it, with no display and no sound; it also says
# whether it found its sound module.
report=$(QT_QPA_PLATFORM=offscreen QT_AUDIO_BACKEND=none timeout 60 "$root/usr/bin/rerozivevo" --check-start)
echo "$report"
expected="data in $root/usr/share/rerozivevo/"
if ! grep -qF "$expected" <<<"$report"; then
  echo "package-check: the program did not report its data in $root/usr/share/rerozivevo" >&2
  exit 1
fi
# The topic maker answers in a terminal.
"$root/usr/bin/rerozivevo-temi" --version
echo "package-check: $(basename "$deb") passes"
