#!/usr/bin/env bash
# Checks an unzipped portable folder as a user would meet it, under Wine with
# nothing else on the path:
#   check-dist.sh <unzipped folder> <linux cadrix-cli>
# - cadrix-cli.exe compiles the example to the same bytes as the Linux build,
#   and writes the same EDE files in both layouts apart from the time stamp;
# - cadrix.exe starts on a display (Xvfb), shows its main window on the
#   example, and closes on Alt+F4, writing its settings beside itself.
# A screenshot of the main window lands in the folder's parent as cadrix.png.
set -euo pipefail
folder=$(cd "$1" && pwd)
linux_cli=$2
: "${WINEPREFIX:?scripts/windows.sh sets the Wine prefix}"
# Nothing of the build on the way: no extra DLL folders, no Qt variables.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_FONTDIR QT_QPA_PLATFORM_PLUGIN_PATH
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fail() { echo "check-dist: $*" >&2; exit 1; }

echo "cadrix-cli.exe: compile the example, compare with the Linux build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$folder/PROJECTS/Riverside_Office" "$work/linux"
"$linux_cli" compile "$work/linux" >/dev/null
(cd "$folder" && wine cadrix-cli.exe compile 'PROJECTS\Riverside_Office') || fail "cadrix-cli.exe compile failed"
for bank in bank1.bin bank2.bin; do
  cmp "$folder/PROJECTS/Riverside_Office/bin/$bank" "$work/linux/bin/$bank" || fail "$bank differs from the Linux build"
done

echo "cadrix-cli.exe: the EDE files of both layouts, compared apart from their time stamp"
for layout in device 2.3; do
  args=(); [ "$layout" = 2.3 ] && args=(--layout 2.3)
  "$linux_cli" ede "${args[@]}" "$work/linux" "$work/linux-$layout.csv" >/dev/null
  (cd "$folder" && wine cadrix-cli.exe ede "${args[@]}" 'PROJECTS\Riverside_Office' "windows-$layout.csv") >/dev/null \
    || fail "cadrix-cli.exe ede ($layout) failed"
  for file in "$folder"/windows-$layout*.csv; do
    linux_file=$work/linux-${file##*/windows-}
    diff <(grep -v -i timestamp "$file") <(grep -v -i timestamp "$linux_file") >/dev/null \
      || fail "${file##*/} differs from the Linux build's"
  done
  rm -f "$folder"/windows-$layout*.csv
done

echo "cadrix.exe: the main window on a display"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 2
rm -f "$folder/Cadrix.xml"
(cd "$folder" && exec wine cadrix.exe) >"$work/cadrix.log" 2>&1 &
program=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name 'Configurator' | head -n 1) \
  || { cat "$work/cadrix.log" >&2; fail "cadrix.exe showed no main window within 120 s"; }
sleep 3
xwd -silent -id "$window" | convert xwd:- "$folder/../cadrix.png" || true
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 || true
for _ in $(seq 60); do
  kill -0 $program 2>/dev/null || break
  sleep 1
done
kill -0 $program 2>/dev/null && fail "cadrix.exe did not close on Alt+F4"
[ -f "$folder/Cadrix.xml" ] || fail "cadrix.exe wrote no settings beside itself"
grep -q 'Riverside_Office' "$folder/Cadrix.xml" || fail "the first start did not open the example: $(cat "$folder/Cadrix.xml")"
echo "check-dist: the portable folder works"
