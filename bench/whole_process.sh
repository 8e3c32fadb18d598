#!/usr/bin/env bash
# Whole-process benchmarks of Skillwright, timed from outside the process
# under Xvfb, each against a bare frameless 800 x 600 Qt window started the
# same way, alternated in one run. Prints medians and ratios.
#
#   bench/whole_process.sh [--runs N] [--plan-runs N] [--only LIST] [--display :N] [--wm] [--build DIR]
#                          [--program PATH] [--compare PATH]
#
#   start   exec to the start window on screen; resident memory once it is idle
#   class   a portrait click to the class window on screen, first opening in a
#           fresh process and, after CHANGE CLASS, the second (Necromancer, Sorceress)
#   random  "Yes" in the generator to "Generation Complete" for a level-99
#           Necromancer with all trees, the class window's first opening included
#   plan    the open dialog's "OPen" on the largest plan the reader accepts
#           (32,767 attribute entries) to the class window on screen and the dialog gone
#
# --only takes a comma-separated list of these; --program times another build
# of the program with this build's tools; --compare times a second one in the
# same runs, in turn with the first (a build from before a change, say).
#
# "On screen" is the first drawing into the window after the X server mapped
# it, as an X client (build/bench/skw_xwatch, DAMAGE and XTEST) sees it; the
# clicks and keys go through XTEST too. Before every timed input the program is
# left to go idle. The program under test reads no option, setting or variable
# of the benchmark.
#
# Needs, from Debian: xvfb, x11-utils, xdotool, libxcb1-dev, libxcb-xtest0-dev and
# libxcb-damage0-dev (to build the watcher), openbox with --wm. Installs the
# missing ones with apt-get (through sudo when not root), then builds the
# program, build/bench/skw_bare_window and build/bench/skw_xwatch.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
runs=11
plan_runs=3
only="start class random plan"
display=""
use_wm=0
program=""
compare=""

while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --plan-runs) plan_runs="$2"; shift 2 ;;
    --only) only="${2//,/ }"; shift 2 ;;
    --display) display="$2"; shift 2 ;;
    --wm) use_wm=1; shift ;;
    --build) build="$(cd "$2" && pwd)"; shift 2 ;;
    --program) program="$(realpath "$2")"; shift 2 ;;
    --compare) compare="$(realpath "$2")"; shift 2 ;;
    -h|--help) sed -n '2,31p' "$0"; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 1 ;;
  esac
done

# ---- what it needs ----

packages=(xvfb x11-utils xdotool libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev)
[ "$use_wm" = 1 ] && packages+=(openbox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing with apt-get: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# A watcher left out by an earlier configure (no xcb then) needs a new one.
cmake "$build" >/dev/null
cmake --build "$build" --target skillwright skw_bare_window skw_xwatch >/dev/null
programs=("${program:-$build/skillwright}")
[ -z "$compare" ] || programs+=("$compare")
bare="$build/bench/skw_bare_window"
xw="$build/bench/skw_xwatch"
build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")"

# ---- the display ----

work="$(mktemp -d)"
services=()  # Xvfb and the window manager
pid=""       # the program on screen now
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  for p in "${services[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "$display" ]; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
services+=($!)
export DISPLAY="$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }
if [ "$use_wm" = 1 ]; then
  openbox >"$work/openbox.log" 2>&1 &
  services+=($!)
  sleep 1
fi
# The same environment for both programs, and no warning about it.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# ---- helpers ----

start_title="Vauldrin II Skillwright"
bare_title="Bare Window"
results="$work/results"
: >"$results"

fail() {
  echo "whole_process.sh: $*" >&2
  [ -s "$work/program.log" ] && { echo "the programs' last words:" >&2; tail -n 5 "$work/program.log" >&2; }
  exit 1
}

# start PROGRAM TITLE [DIR]: starts it, waits for its window on screen and
# for it to go idle. Sets pid, win_x, win_y, shown_ms, mapped_ms. A start that
# fails is told and tried again, twice at most.
start() {
  local attempt
  for attempt in 1 2 3; do
    start_once "$@" && return 0
    echo "whole_process.sh: $1 did not come on screen ($why), attempt $attempt; its last words:" >&2
    tail -n 5 "$work/program.log" >&2
    stop
  done
  fail "$2 never came on screen"
}

start_once() {
  local out="$work/started" dir="${3:-$work}" waited=0 line
  rm -f "$out"
  (cd "$dir" && exec "$xw" start --title "$2" --out "$out" --timeout 60 -- "$1" >>"$work/program.log" 2>&1) &
  pid=$!
  while [ ! -s "$out" ]; do
    sleep 0.02
    waited=$((waited + 1))
    if ! kill -0 "$pid" 2>/dev/null; then why="it ended"; return 1; fi
    if [ $waited -ge 4000 ]; then why="no answer from the watcher"; return 1; fi
  done
  line="$(cat "$out")"
  if [ "$line" = timeout ]; then why="not within 60 s"; return 1; fi
  read -r mapped_ms shown_ms _ win_x win_y _ _ <<<"$line"
  "$xw" idle "$pid" >/dev/null || fail "$1 never went idle"
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

settle() { "$xw" idle "$pid" >/dev/null || fail "the program never went idle"; }

# timed VERB ARGS...: an input through the watcher; sets mapped_ms, shown_ms
# and the window's place win_x, win_y.
timed() {
  local line
  line="$("$xw" "$@")" || fail "timed out: $*"
  read -r mapped_ms shown_ms _ win_x win_y _ _ <<<"$line"
}

# record SCENARIO WHO KIND VALUE (WHO: bare, or the program's number)
record() { echo "$1 $2 $3 $4" >>"$results"; }

# The bare window's start, recorded for the scenario.
bare_start() {
  start "$bare" "$bare_title"
  record "$1" bare shown "$shown_ms"
  record "$1" bare mapped "$mapped_ms"
  record "$1" bare rss "$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
  stop
}

# each SCENARIO RUNS: the scenario's runs, each program once a run, with the
# bare window's start before or after them in turn. With two programs, they
# also take turns going first, so that neither gains or loses by its place in
# the run.
each() {
  local i n order
  for i in $(seq "$2"); do
    order=("${!programs[@]}")
    if [ $((i % 2)) = 0 ] && [ ${#order[@]} = 2 ]; then order=(1 0); fi
    if [ $((i % 2)) = 1 ]; then bare_start "$1"; fi
    for n in "${order[@]}"; do "one_$1" "${programs[$n]}" "$n"; done
    if [ $((i % 2)) = 0 ]; then bare_start "$1"; fi
  done
}

# Places in the windows, in pixels from their top left corner (the control
# tables give them in twips, 15 to the pixel).
portrait_Necromancer="390 357"
portrait_Sorceress="680 132"
change_class="718 265"
random_button="335 522"
open_button="486 522"
generator_necromancer="134 63"
generator_level="133 176"
generator_generate="181 223"
open_first_file="255 45"
open_open="471 189"

at() { # at WINDOW_X WINDOW_Y "DX DY" -> screen x y
  local dx dy
  read -r dx dy <<<"$3"
  echo "$(($1 + dx)) $(($2 + dy))"
}

# ---- scenarios ----

one_start() { # one_start PROGRAM N
  start "$1" "$start_title"
  record start "$2" start "$shown_ms"
  record start "$2" start_mapped "$mapped_ms"
  record start "$2" rss "$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
  stop
}

# One opening of a class window from the start window at sx, sy.
open_class() { # open_class CLASS START_X START_Y N KIND
  local p
  p="$(at "$2" "$3" "$(eval echo "\$portrait_$1")")"
  # The pointer's arrival runs the hover; only the press is timed.
  "$xw" move $p
  settle
  timed click $p --title "$start_title ($1)"
  record "class_$1" "$4" "$5" "$shown_ms"
  record "class_$1" "$4" "${5}_mapped" "$mapped_ms"
  settle
}

one_class() { # one_class PROGRAM N, for the class in $cls
  start "$1" "$start_title"
  local sx=$win_x sy=$win_y c
  open_class "$cls" "$sx" "$sy" "$2" first
  c="$(at "$win_x" "$win_y" "$change_class")"
  "$xw" move $c
  settle
  timed click $c --title "$start_title"
  settle
  open_class "$cls" "$sx" "$sy" "$2" second
  stop
}
one_class_Necromancer() { cls=Necromancer one_class "$@"; }
one_class_Sorceress() { cls=Sorceress one_class "$@"; }

one_random() { # one_random PROGRAM N
  start "$1" "$start_title"
  timed click $(at "$win_x" "$win_y" "$random_button") --title "Random Character Generator"
  settle
  local gx=$win_x gy=$win_y
  "$xw" move $(at "$gx" "$gy" "$generator_necromancer")
  xdotool click 1
  "$xw" move $(at "$gx" "$gy" "$generator_level")
  xdotool click 1 key ctrl+a type 99
  settle
  timed click $(at "$gx" "$gy" "$generator_generate") --title "Character Generator"
  settle
  # Return presses the confirmation's default button, "Yes".
  timed key 0xff0d --title "Generation Complete" --timeout 300
  record random "$2" random "$shown_ms"
  record random "$2" random_mapped "$mapped_ms"
  stop
}

# The largest plan the reader accepts: a level-99 Necromancer whose attribute
# history holds 32,767 entries, the most that its count may reach, spread
# over the four attributes so that no value passes 32,767 either.
write_largest_plan() {
  awk 'BEGIN {
    ORS = "\r\n"
    split("Teeth,Bone Armor,Corpse Explosion,Bone Spear,Bone Spirit,Amplify Damage", skills, ",")
    split("Strength,Dexterity,Vitality,Energy", atts, ",")
    print "Largest"; print "Class: Necromancer"; print "Level: 99"
    print "Points In Reserve: 0"; print "Attributes In Reserve: 0"
    print "Strength: 8206"; print "Dexterity: 8216"; print "Vitality: 8206"
    print "\tLife: 16464"; print "\tStamina: 8271"; print "Energy: 8216"; print "\tMana: 16406"
    sep = "---------------------------------------------"
    print sep; print ""; print "Clvl 1 Slvl 0: Starting Level"
    for (l = 2; l <= 99; l++) print "Clvl " l " Slvl " int((l - 2) / 6) + 1 ": " skills[(l - 2) % 6 + 1]
    print ""; print sep; print ""; print "Attribute Points"; print sep; print ""
    print "Level 1"; print "     Base Level - No attribute points."; print "Level 2"
    for (a = 1; a <= 32767; a++) {
      print "     " a ": " atts[(a - 1) % 4 + 1]
      if (a % 5 == 0 && a < 32767) print "Level " (a / 5 + 2)
    }
  }' >"$1"
}

one_plan() { # one_plan PROGRAM N
  start "$1" "$start_title" "$plans"
  timed click $(at "$win_x" "$win_y" "$open_button") --title Skillwright
  settle
  local dialog ox=$win_x oy=$win_y
  dialog="$("$xw" find --title Skillwright --timeout 10 | awk '{print $1}')"
  "$xw" move $(at "$ox" "$oy" "$open_first_file")
  xdotool click 1
  settle
  "$xw" move $(at "$ox" "$oy" "$open_open")
  settle
  timed click $(at "$ox" "$oy" "$open_open") --title "$start_title (Necromancer)" --gone "$dialog" --timeout 900
  record plan "$2" plan "$shown_ms"
  record plan "$2" plan_mapped "$mapped_ms"
  stop
}

# ---- report ----

median() { # median SCENARIO WHO KIND
  awk -v s="$1" -v w="$2" -v k="$3" '$1 == s && $2 == w && $3 == k {print $4}' "$results" | sort -g |
    awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
count() { awk -v s="$1" -v w="$2" -v k="$3" '$1 == s && $2 == w && $3 == k' "$results" | wc -l; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b}'; }

row() { # row LABEL SCENARIO N KIND TARGET
  local m bm p bp
  m="$(median "$2" "$3" "${4}_mapped")"; p="$(median "$2" "$3" "$4")"
  bm="$(median "$2" bare mapped)"; bp="$(median "$2" bare shown)"
  printf '%-44s %9s %9s %9s %9s %7s %7s %7s\n' "$1" "$m" "$p" "$bm" "$bp" "$(ratio "$m" "$bm")" "$(ratio "$p" "$bp")" "$5"
}

wm_note="no window manager"
[ "$use_wm" = 1 ] && wm_note="openbox"
echo "Skillwright, whole process: Xvfb $display 1280x1024x24, $wm_note, $build_type build, $(nproc) cores"
for n in "${!programs[@]}"; do echo "program $((n + 1)): ${programs[$n]}"; done
echo "bare window: $bare"
echo "medians in ms; ratio = program / bare window's start, alternated in the same run"
echo

plans="$work/plans"
for s in $only; do
  case "$s" in
    start) each start "$runs" ;;
    class) each class_Necromancer "$runs"; each class_Sorceress "$runs" ;;
    random) each random "$runs" ;;
    plan) mkdir -p "$plans"; write_largest_plan "$plans/Largest.txt"; each plan "$plan_runs" ;;
    *) fail "unknown scenario $s" ;;
  esac
done

for n in "${!programs[@]}"; do
  [ ${#programs[@]} = 1 ] || echo "program $((n + 1)):"
  printf '%-44s %9s %9s %9s %9s %7s %7s %7s\n' "" "mapped" "shown" "bare map" "bare" "ratio m" "ratio" "target"
  for s in $only; do
    case "$s" in
      start) row "start window ($(count start "$n" start) runs)" start "$n" start "1.3" ;;
      class)
        for cls in Necromancer Sorceress; do
          row "$cls window, first opening ($(count "class_$cls" "$n" first) runs)" "class_$cls" "$n" first "0.4"
          row "$cls window, second opening" "class_$cls" "$n" second "-"
        done ;;
      random) row "level-99 random Necromancer ($(count random "$n" random) runs)" random "$n" random "0.5" ;;
      plan) row "largest plan through the open dialog ($(count plan "$n" plan) runs)" plan "$n" plan "1.0" ;;
    esac
  done
  if [[ " $only " == *" start "* ]]; then
    prss="$(median start "$n" rss)"; brss="$(median start bare rss)"
    printf '%-44s %9s kB, bare window %s kB, ratio %s (target 1.5)\n' "resident memory, start window shown" "$prss" "$brss" "$(ratio "$prss" "$brss")"
  fi
  echo
done
