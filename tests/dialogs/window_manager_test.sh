#!/usr/bin/env bash
# The dialogs under a real window manager (openbox) on a virtual X server:
#   window_manager_test.sh PROBE
# PROBE is window_manager_probe. For each dialog it checks what the program asks of the window
# manager (window type, owner, Motif hints, fixed size, modal state), what openbox then offers
# (no maximising, no resizing), that a dialog minimised anyway comes back when its owner is
# activated, that the frame's close request leaves it open, and that once its OK is clicked the
# screen behind takes clicks again. Exit 77 (a skip) where the tools are not installed.
set -euo pipefail

probe=${1:?usage: $0 PROBE}
for tool in Xvfb openbox xdotool xprop xwininfo wmctrl; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window manager test skipped: $tool is not installed (scripts/apt-packages-window-manager.txt)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/probe.out" ] && sed 's/^/probe: /' "$work/probe.out" >&2
  exit 1
}

# Waits for a condition of the X server or the probe, which the window manager reaches in its
# own time; ten seconds at most.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  fail "waited in vain for: $what"
}

# A free display, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_until "the X server" test -s "$work/display"
export DISPLAY=:$(head -n 1 "$work/display")

HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "openbox" wm_running

dialogs=(WinGame Options GetNames)
declare -A titles=([WinGame]=Rerozivevo [Options]=Alternative [GetNames]=Giocatori)
declare -A types=([WinGame]=UTILITY [Options]=UTILITY [GetNames]=DIALOG)

QT_QPA_PLATFORM=xcb QT_AUDIO_BACKEND=none HOME=$work XDG_RUNTIME_DIR=$work "$probe" "${dialogs[@]}" \
  >"$work/probe.out" 2>"$work/probe.err" &
pids+=($!)
probe_said() { grep -qx "$1" "$work/probe.out"; }
times_said() { grep -cx "$1" "$work/probe.out" || true; }
said_more() { [ "$(times_said "$1")" -gt "$2" ]; }

probe_line() { sed -n "s/^$1 //p" "$work/probe.out" | head -n 1; }

window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_of "$1")" ]; }
visible() { [ "$(xwininfo -id "$1" | awk '/Map State/ { print $3 }')" = IsViewable ]; }
hidden() { ! visible "$1"; }
prop() { xprop -id "$1" "$2"; }

# Clicks at (x, y) of a window until the probe says `line`: on a busy machine a click can
# come while the window is still being put back, and the window stays up until one lands.
click_until() {
  local window=$1 x=$2 y=$3 line=$4
  for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in $(seq 40); do
      probe_said "$line" && return 0
      sleep 0.05
    done
  done
}

wait_until "the screen" has_window Probe
screen=$(window_of Probe)
screen_dec=$((screen))

for name in "${dialogs[@]}"; do
  title=${titles[$name]}
  wait_until "$name shown" has_window "$title"
  dialog=$(window_of "$title")

  # What the program asks for.
  prop "$dialog" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_${types[$name]}" ||
    fail "$name: window type $(prop "$dialog" _NET_WM_WINDOW_TYPE)"
  owner=$(prop "$dialog" WM_TRANSIENT_FOR | awk '{ print $NF }')
  [ "$((owner))" -eq "$screen_dec" ] || fail "$name: owned by $owner, not by the screen $screen"
  motif=$(prop "$dialog" _MOTIF_WM_HINTS)
  # functions: move only; decorations: border and title, nothing else
  grep -q '= 0x3, 0x4, 0xa, 0x0, 0x0$' <<<"$motif" || fail "$name: Motif hints $motif"
  hints=$(prop "$dialog" WM_NORMAL_HINTS)
  min=$(awk '/minimum size/ { print $5, $7 }' <<<"$hints")
  max=$(awk '/maximum size/ { print $5, $7 }' <<<"$hints")
  [ -n "$min" ] && [ "$min" = "$max" ] || fail "$name: not of a fixed size: $hints"
  prop "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "$name: not modal"

  # What openbox offers on its frame.
  actions=$(prop "$dialog" _NET_WM_ALLOWED_ACTIONS)
  for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    if grep -q "_NET_WM_ACTION_$action" <<<"$actions"; then fail "$name: openbox offers $action"; fi
  done

  # The frame's close request is refused: the dialog stays, and the program goes on.
  wmctrl -i -c "$dialog"
  # Minimised anyway (openbox ignores the Motif hint there), the dialog goes with its owner,
  # and activating the owner brings both back.
  drawn=$(times_said "drawn $name")
  xdotool windowminimize "$dialog"
  wait_until "$name minimised" hidden "$dialog"
  wait_until "$name minimised for the program" probe_said "minimised $name"
  xdotool windowactivate "$screen"
  wait_until "$name back after its owner was activated" visible "$dialog"
  wait_until "the screen back" visible "$screen"
  # and the program has seen it come back and drawn it again
  wait_until "$name back for the program" probe_said "back $name"
  wait_until "$name drawn again" said_more "drawn $name" "$drawn"
  probe_said "closed $name" && fail "$name: closed by the frame's close request"

  # Its OK, clicked with the mouse, closes it. On a busy machine a click can come while the
  # window is still being put back; it is clicked again while it stays open.
  read -r x y <<<"$(probe_line "ok $name")"
  click_until "$dialog" "$x" "$y" "closed $name"
  wait_until "$name closed by OK" probe_said "closed $name"
done

# The screen is no longer blocked: "Stop" takes a click.
wait_until "the last dialog gone" probe_said "all closed"
read -r x y <<<"$(probe_line stop)"
click_until "$screen" "$x" "$y" "stop clicked"
wait_until "Stop clicked" probe_said "stop clicked"

# Maximised on the 1920 x 1080 screen, the design fills the window's height, centred across;
# F11 makes it full screen, where it fills all 1080 rows; Escape leaves full screen.
last_size() { grep '^screen ' "$work/probe.out" | tail -n 1; }
fills_height() {
  local w h x y dw dh
  read -r _ w h _ x y dw dh <<<"$(last_size)"
  [ "$w" -ge "$1" ] && [ "$h" -ge "$2" ] && [ "$y" -eq 0 ] && [ "$dh" -eq "$h" ] &&
    [ "$dw" -le "$w" ] && [ $((x - (w - dw) / 2)) -ge -1 ] && [ $((x - (w - dw) / 2)) -le 1 ]
}
wmctrl -i -r "$screen" -b add,maximized_vert,maximized_horz
wait_until "the maximised design filling the height: $(last_size)" fills_height 1900 900
xdotool windowactivate --sync "$screen" key F11
wait_until "the full-screen design filling 1080 rows: $(last_size)" fills_height 1920 1080
xdotool windowactivate --sync "$screen" key Escape
not_full_screen() { read -r _ _ h _ <<<"$(last_size)"; [ "$h" -lt 1080 ]; }
wait_until "full screen left by Escape: $(last_size)" not_full_screen

# At a desktop scale of 200 % the screen has 960 x 540 of Qt's pixels, less than the design's
# 929 x 687: maximised, the design is drawn smaller and fits, filling the height.
kill "${pids[-1]}" 2>/dev/null || true
wait "${pids[-1]}" 2>/dev/null || true
: >"$work/probe.out"
QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb QT_AUDIO_BACKEND=none HOME=$work XDG_RUNTIME_DIR=$work "$probe" \
  >"$work/probe.out" 2>"$work/probe.err" &
pids+=($!)
wait_until "the screen at 200 %" probe_said "all closed"
wait_until "its window" has_window Probe
screen=$(window_of Probe)
# It starts whole on the screen, frame and title bar included (the design's 1858 x 1374 device
# pixels would not fit: it starts smaller).
whole_on_screen() {
  local x y w h left right top bottom
  read -r left right top bottom <<<"$(prop "$screen" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)"
  [ -n "$bottom" ] || return 1
  x=$(xwininfo -id "$screen" | awk '/Absolute upper-left X/ { print $NF }')
  y=$(xwininfo -id "$screen" | awk '/Absolute upper-left Y/ { print $NF }')
  w=$(xwininfo -id "$screen" | awk '/Width:/ { print $NF }')
  h=$(xwininfo -id "$screen" | awk '/Height:/ { print $NF }')
  frame="$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + w + right)) -le 1920 ] && [ $((y + h + bottom)) -le 1080 ]
}
frame=
wait_until "the first window whole on the 1920 x 1080 screen at 200 %" whole_on_screen
wmctrl -i -r "$screen" -b add,maximized_vert,maximized_horz
fits_screen() { read -r _ w h _ <<<"$(last_size)"; [ "$w" -le 960 ] && [ "$h" -le 540 ] && fills_height 900 450; }
wait_until "the maximised design fitting a 960 x 540 screen: $(last_size)" fits_screen
echo "window manager test: ${dialogs[*]} pass under openbox; the maximised and full screen design fills the height, also at 200 %, where the first window starts whole ($frame)"
