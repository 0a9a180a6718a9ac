#!/usr/bin/env bash
# Checks an unzipped portable folder as a user would meet it, under Wine with
# nothing else on the path:
#   check-dist.sh <unzipped folder> <linux cadrix-cli> <stand-in update tool>
# - cadrix-cli.exe compiles the example, and a configuration with every table
#   full, to the same bytes as the Linux build,
#   and writes the same EDE files in both layouts apart from the time stamp,
#   and the example's commissioning report as PDF and HTML without a display;
# - cadrix.exe starts on a display (Xvfb), shows its main window on the
#   example, and closes on Alt+F4, writing its settings beside itself;
# - started again with the device on 127.0.0.1 and the stand-in placed as
#   Net_Flasher.exe, the update step, driven by the keyboard, runs to its end
#   and hands the tool this build's bank files.
# A screenshot of the main window lands in the folder's parent as cadrix.png.
set -euo pipefail
folder=$(cd "$1" && pwd)
linux_cli=$2
stand_in=$3
# Nothing of the build on the way: a new Wine prefix, as a fresh PC is, and
# no extra DLL folders.
unset WINEPATH
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fail() { echo "check-dist: $*" >&2; exit 1; }
# The first visible window whose title holds name, within seconds. A window
# that Wine closes while xdotool walks the tree makes xdotool stop with an X
# error; it is asked again.
find_window() {
  local name=$1 until=$((SECONDS + $2)) found
  while [ $SECONDS -lt $until ]; do
    found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 1
  done
  return 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix
wineboot -i >/dev/null 2>&1 || fail "a new Wine prefix could not be made"

echo "cadrix-cli.exe: compile the example, compare with the Linux build"
cp -r "$folder/PROJECTS/Riverside_Office" "$work/Riverside_Office"
"$linux_cli" compile "$work/Riverside_Office" >/dev/null
(cd "$folder" && wine cadrix-cli.exe compile 'PROJECTS\Riverside_Office') || fail "cadrix-cli.exe compile failed"
for bank in bank1.bin bank2.bin; do
  cmp "$folder/PROJECTS/Riverside_Office/bin/$bank" "$work/Riverside_Office/bin/$bank" || fail "$bank differs from the Linux build"
done

echo "cadrix-cli.exe: compile a configuration with every table full, compare with the Linux build"
python3 "$(dirname "$0")/maximal-project.py" "$folder/PROJECTS/Riverside_Office" "$work/Full"
rm -rf "$work/Full/bin" && cp -r "$work/Full" "$folder/PROJECTS/Full"
"$linux_cli" compile "$work/Full" >/dev/null
(cd "$folder" && wine cadrix-cli.exe compile 'PROJECTS\Full') >/dev/null || fail "cadrix-cli.exe compile of the full configuration failed"
for bank in bank1.bin bank2.bin; do
  cmp "$folder/PROJECTS/Full/bin/$bank" "$work/Full/bin/$bank" || fail "$bank of the full configuration differs"
done
rm -rf "$folder/PROJECTS/Full"

echo "cadrix-cli.exe: the EDE files of both layouts, compared apart from their time stamp"
for layout in device 2.3; do
  args=(); [ "$layout" = 2.3 ] && args=(--layout 2.3)
  "$linux_cli" ede "${args[@]}" "$work/Riverside_Office" "$work/linux-$layout.csv" >/dev/null
  (cd "$folder" && wine cadrix-cli.exe ede "${args[@]}" 'PROJECTS\Riverside_Office' "windows-$layout.csv") >/dev/null \
    || fail "cadrix-cli.exe ede ($layout) failed"
  for file in "$folder"/windows-$layout*.csv; do
    linux_file=$work/linux-${file##*/windows-}
    diff <(grep -v -i timestamp "$file") <(grep -v -i timestamp "$linux_file") >/dev/null \
      || fail "${file##*/} differs from the Linux build's"
  done
  rm -f "$folder"/windows-$layout*.csv
done

echo "cadrix-cli.exe: the example's report as PDF and HTML, without a display"
(cd "$folder" && DISPLAY= wine cadrix-cli.exe report 'PROJECTS\Riverside_Office' report.pdf \
  && DISPLAY= wine cadrix-cli.exe report 'PROJECTS\Riverside_Office' report.html) >/dev/null \
  || fail "cadrix-cli.exe report failed"
head -c 5 "$folder/report.pdf" | grep -q '%PDF-' || fail "report.pdf is no PDF"
grep -q 'Outdoor_Temp' "$folder/report.html" || fail "report.html lacks the example's objects"
rm -f "$folder/report.pdf" "$folder/report.html"

echo "cadrix.exe: the main window on a display"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 2
rm -f "$folder/Cadrix.xml"
(cd "$folder" && exec wine cadrix.exe) >"$work/cadrix.log" 2>&1 &
program=$!
window=$(find_window 'Configurator' 120) \
  || { cat "$work/cadrix.log" >&2; fail "cadrix.exe showed no main window within 120 s"; }
sleep 3
xwd -silent -id "$window" | convert xwd:- "$folder/../cadrix.png" || true
# No window manager runs on the display: focus the window directly.
xdotool windowfocus --sync "$window" || true
xdotool key --clearmodifiers alt+F4 || true
for _ in $(seq 60); do
  kill -0 $program 2>/dev/null || break
  sleep 1
done
kill -0 $program 2>/dev/null && fail "cadrix.exe did not close on Alt+F4"
[ -f "$folder/Cadrix.xml" ] || fail "cadrix.exe wrote no settings beside itself"
grep -q 'Riverside_Office' "$folder/Cadrix.xml" || fail "the first start did not open the example: $(cat "$folder/Cadrix.xml")"
echo "check-dist: the portable folder works"

echo "cadrix.exe: the update step with the stand-in tool, on 127.0.0.1"
sed -i 's|<ipaddress>[^<]*</ipaddress>|<ipaddress>127.0.0.1</ipaddress>|' "$folder/Cadrix.xml"
cp "$stand_in" "$folder/Net_Flasher.exe"
(cd "$folder" && exec wine cadrix.exe) >"$work/cadrix.log" 2>&1 &
program=$!
window=$(find_window 'Configurator' 120) \
  || fail "cadrix.exe showed no main window the second time"
sleep 2
xdotool windowfocus --sync "$window" || true
# The focus starts on the first header button; step 6 is the eleventh stop
# (after Report, beside step 5).
xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
boot=$(find_window 'Update Device by Ethernet' 60) \
  || fail "the update window did not open"
sleep 2
xdotool windowfocus --sync "$boot" || true
# From the first address box: the options list, its last item "Configuration",
# then Read Back, Cancel and Execute.
xdotool key --delay 100 Tab Tab Tab Tab End Tab Tab Tab space
received=$folder/received
for _ in $(seq 60); do
  [ -f "$received/files.txt" ] && break
  sleep 1
done
[ -f "$received/files.txt" ] || fail "the update tool was not started, or got no script"
for bank in bank1.bin bank2.bin; do
  cmp "$received/"*"_$bank" "$work/Riverside_Office/bin/$bank" || fail "the update tool got another $bank"
done
kill $program 2>/dev/null || true
wineserver -k 2>/dev/null || true
rm -rf "$received" "$folder/Net_Flasher.exe" "$folder/Net_Flasher.xml"
echo "check-dist: the update step ran to its end"
