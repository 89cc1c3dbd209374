#!/usr/bin/env bash
# Measures what the desktop window costs, under X:
#   idle      CPU (% of one core) over 20 s on the home screen, nothing pressed
#   playing   CPU over 20 s at the table, about one press a second
#   visible   launch to the window mapped on screen (median of --runs launches)
#   drawn     launch to the first presented frame (the game's start-up trace)
#   memory    peak resident memory (VmHWM) after 10 s on the home screen
# With no DISPLAY set it starts its own Xvfb (on --display, default :99).
# --compare measures GNOME's aisleriot (solitaire) the same way in the same
# run, installing it from Debian (apt) when it is missing; its "drawn" column
# stays empty, as it has no trace.
# --decks measures only the start-up, with our own deck (an empty deck folder)
# and with the default installed deck, launched by turns in the same run, and
# prints the median and the best of --runs launches of each, with the load.
#
#   scripts/bench-window.sh [--binary build/cardova] [--runs 5] [--compare] [--decks] [--display :99]
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/cardova
runs=5
compare=0
decks=0
display=:99
idle_seconds=20
play_seconds=20
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --compare) compare=1; shift ;;
    --decks) decks=1; shift ;;
    --display) display="$2"; shift 2 ;;
    *) echo "usage: $0 [--binary PATH] [--runs N] [--compare] [--decks] [--display :N]" >&2; exit 2 ;;
  esac
done

for tool in xdotool; do
  command -v "$tool" > /dev/null || { echo "$0: needs $tool (apt-get install xdotool)" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "$0: no program at $binary (scripts/build.sh builds it)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb > /dev/null || { echo "$0: no DISPLAY and no Xvfb (apt-get install xvfb)" >&2; exit 2; }
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
fi

# Every address local or empty: the run sends nothing off this machine. The
# remote settings come from the file shipped beside the program (adverts on),
# and the connectivity check is off, so no popup stands in the way of play.
cat > "$work/config.json" << 'EOF'
{
  "storeLink": "",
  "storeWebLink": "",
  "feedbackAddress": "",
  "privacyPolicyUrl": "",
  "termsUrl": "",
  "probeAddress": ""
}
EOF

now_us() { echo "${EPOCHREALTIME/./}"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{a[NR] = $1} END {if (NR == 0) print ""; else if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

pid=
started=
log=
# Starts a program ($@) with its standard error timestamped line by line into $log.
launch() {
  log="$work/log.$RANDOM"
  started=$(now_us)
  "$@" 2> >(while IFS= read -r line; do echo "$(now_us) $line"; done > "$log") > /dev/null &
  pid=$!
}
stop() {
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  pid=
}
# Microseconds from launch to the window being mapped; prints the window id to $work/wid.
wait_visible() {
  local wid=
  for _ in $(seq 4000); do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2> /dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.002
  done
  local t
  t=$(now_us)
  echo "$wid" > "$work/wid"
  echo $((t - started))
}
# Microseconds from launch to the game's "first frame presented" line.
wait_drawn() {
  for _ in $(seq 500); do
    local line
    line=$(grep -m1 'start-up: first frame presented' "$log" 2> /dev/null || true)
    if [ -n "$line" ]; then
      echo $((${line%% *} - started))
      return
    fi
    sleep 0.01
  done
  echo ""
}
cpu_percent() {  # over $1 seconds, while $2 (a function) runs or sleeps
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks "$pid")
  "$2" "$1"
  after=$(cpu_ticks "$pid")
  awk -v t=$((after - before)) -v hz="$hz" -v s="$1" 'BEGIN {printf "%.1f", 100 * t / hz / s}'
}
just_sleep() { sleep "$1"; }

# Canvas point (1080 x 1920, origin at the centre, y up) to window pixels.
canvas_click() {
  local wid=$1 x=$2 y=$3 geo w h
  geo=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')
  w=${geo%x*}
  h=${geo#*x}
  read -r px py < <(awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" \
    'BEGIN {s = w / 1080; if (h / 1920 < s) s = h / 1920; printf "%d %d\n", w / 2 + x * s, h / 2 - y * s}')
  xdotool mousemove --window "$wid" "$px" "$py" click 1
}

# A fixed seed: every run plays the same hands.
cardova_cmd() { exec env SDL_AUDIODRIVER=dummy CARDOVA_STARTUP_TRACE=1 "$binary" --seed 7 --config "$work/config.json" --data-dir "$work/data.$1"; }
# Our own deck: no deck installed. The other starts with the default deck of the system's folder.
mkdir -p "$work/no-decks"
own_deck_cmd() { CARDOVA_DECK_DIR="$work/no-decks" cardova_cmd "$@"; }
cardova_play() {
  local wid
  wid=$(cat "$work/wid")
  canvas_click "$wid" 0 -520  # PLAY on the home screen
  sleep 1
  local keys=(Return h s s Return h h s)
  for i in $(seq "$1"); do
    xdotool windowfocus "$wid" 2> /dev/null || true
    xdotool key "${keys[$((i % ${#keys[@]}))]}"
    sleep 1
  done
}
sol_cmd() { exec env LANG=C.UTF-8 "$aisleriot" --variation=klondike; }
sol_play() {
  local wid
  wid=$(cat "$work/wid")
  for i in $(seq "$1"); do
    xdotool mousemove --window "$wid" 60 120 click 1  # the stock: deals a card
    sleep 1
  done
}

# Prints one table row for a program: name, its command function, its play function.
measure() {
  local name=$1 cmd=$2 play=$3 visible=() drawn=()
  for r in $(seq "$runs"); do
    launch "$cmd" "$name.$r"
    visible+=("$(wait_visible)")
    [ "$name" = cardova ] && drawn+=("$(wait_drawn)")
    stop
  done
  launch "$cmd" "$name.long"
  wait_visible > /dev/null
  sleep 10
  local mem idle busy
  mem=$(awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
  idle=$(cpu_percent "$idle_seconds" just_sleep)
  play_for() { "$play" "$1"; }
  busy=$(cpu_percent "$play_seconds" play_for)
  stop
  local v d
  v=$(printf '%s\n' "${visible[@]}" | median)
  d=$( [ ${#drawn[@]} -gt 0 ] && printf '%s\n' "${drawn[@]}" | median || echo "")
  printf '| %-9s | %8s %% | %8s %% | %8s ms | %8s ms | %6s MiB |\n' "$name" "$idle" "$busy" \
    "$( [ -n "$v" ] && awk -v u="$v" 'BEGIN {printf "%.0f", u / 1000}')" \
    "$( [ -n "$d" ] && awk -v u="$d" 'BEGIN {printf "%.0f", u / 1000}' || echo "-")" "$mem"
}

# Debian puts the game in /usr/games, as "sol".
aisleriot=/usr/games/sol
if [ "$compare" = 1 ] && [ ! -x "$aisleriot" ]; then
  echo "Installing aisleriot from Debian" >&2
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends aisleriot > /dev/null
fi

# Start-up only, our deck and the installed one by turns: median and best of each.
measure_decks() {
  local own=() deck=() vown=() vdeck=() r
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
  for r in $(seq "$runs"); do
    launch own_deck_cmd "own.$r"
    vown+=("$(wait_visible)")
    own+=("$(wait_drawn)")
    stop
    launch cardova_cmd "deck.$r"
    vdeck+=("$(wait_visible)")
    deck+=("$(wait_drawn)")
    stop
  done
  echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
  ms() { awk -v u="$1" 'BEGIN {printf "%.0f", u / 1000}'; }
  row() {
    local name=$1; shift
    local -n d=$1 v=$2
    local med best vmed
    med=$(printf '%s\n' "${d[@]}" | median)
    best=$(printf '%s\n' "${d[@]}" | sort -n | head -1)
    vmed=$(printf '%s\n' "${v[@]}" | median)
    printf '| %-22s | %8s ms | %8s ms | %8s ms |\n' "$name" "$(ms "$med")" "$(ms "$best")" "$(ms "$vmed")"
  }
  echo "| $runs launches each        | drawn, median | drawn, best | visible, median |"
  echo "|------------------------|-------------|-------------|-------------|"
  row "own deck (no decks)" own vown
  row "default installed deck" deck vdeck
}
if [ "$decks" = 1 ]; then
  measure_decks
  exit 0
fi

echo "| program   | idle 20 s  | playing    | visible     | drawn       | memory     |"
echo "|-----------|------------|------------|-------------|-------------|------------|"
measure cardova cardova_cmd cardova_play
[ "$compare" = 1 ] && measure aisleriot sol_cmd sol_play
exit 0
