#!/usr/bin/env bash
# Soak: kills the game with SIGKILL at random moments, N times, and checks
# the save after every kill with scripts/soak_check.py (the file's
# integrity, every record, the chain of balances and the saved balance, read
# without the game's own code), then that the restarted game reports no
# recovery. Runs alternate between plain auto spin, auto spin into free
# spin series (forced scatters), spins that enter the darts mode and its
# bonus game, and a player who watches rewarded videos and takes the time
# bonus between single spins, so kills land in all of them. Every kept
# record must stay as it was from one kill to the next. Stops at the first
# failure and keeps that save for reproduction. CI runs 50 kills.
#
#   scripts/soak.sh [KILLS] [--build DIR] [--keep DIR] [--seed N]
#
# At the end the whole history is replayed with dartsbar-replay.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=100
build=$root/build
keep=""
seed=$RANDOM
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    -h|--help) sed -n 2,15p "$0"; exit 0 ;;
    *) kills=$1; shift ;;
  esac
done
game=$build/app/dartsbar
replay=$build/app/replay/dartsbar-replay
[[ -x $game && -x $replay ]] || { echo "soak: build first (missing $game or $replay)"; exit 2; }
data=${keep:-$(mktemp -d /tmp/dartsbar-soak.XXXXXX)}
mkdir -p "$data"
export SDL_AUDIODRIVER=dummy
RANDOM=$seed
echo "soak: $kills kills, save in $data, seed $seed"
# A darts mode waits for the player's taps, and a run that starts inside one
# (taken up after a kill) would otherwise wait there for good: every run
# presses what a player would there, every two seconds of game time (a run
# plays several hundred in its 1.5 s); a press that finds nothing shown is
# a log line and changes nothing.
presses=""
for ((t = 2; t <= 900; t += 2)); do
  for b in ThrowDarts1 ChangeClearGameButton Glass00 Glass01 Glass02 changeBonusModeButton gameBack gameBackButton \
           ReturnButton; do
    presses+="${presses:+,}$b@$t"
  done
done
# The rewarded video and time bonus run: open GET MEDALS, watch the video
# (one second long), close it, press the time bonus (paid once per half
# hour of the clock), spin once; every eight seconds of game time.
adPresses=""
for ((t = 2; t <= 900; t += 8)); do
  adPresses+="${adPresses:+,}AdvertisementButton@$t,adPopupBg/adButton@$t.5"
  adPresses+=",AdsManager/LocalAdScreen/RewardedVideo/CloseButton@$((t + 2)).5"
  adPresses+=",MedalPlusButtonMintes/TimeBonusButton@$((t + 3)),SpinButton@$((t + 3)).5"
done
records="$data/records.json"
rm -f "$records"
started=$(date +%s)
for ((i = 1; i <= kills; i++)); do
  args=(--headless --scene game --data-dir "$data" --seed $((RANDOM * 32768 + RANDOM)) --quit-after 100000
        --frame-dt 0.05 --log-level error)
  # Every third run plays series after series; every fifth other one goes
  # into the darts mode and the bonus game; every fourth other one watches
  # videos and takes the time bonus.
  if ((i % 3 == 0)); then
    args+=(--autospin 100000 --press "$presses" --force-stops 7,0,7,0,7)
  elif ((i % 5 == 0)); then
    args+=(--autospin 100000 --press "$presses" --darts-weight 3000)
  elif ((i % 4 == 0)); then
    args+=(--ads local --ad-video-seconds 1 --ad-load-seconds 0.2 --press "$presses,$adPresses")
  else
    args+=(--autospin 100000 --press "$presses")
  fi
  "$game" "${args[@]}" > "$data/run.log" 2>&1 &
  pid=$!
  # A random moment: 20 ms to 1.5 s into the run.
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  if ((RANDOM % 2)); then sleep 0.5; fi
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  if ! verdict=$(python3 "$root/scripts/soak_check.py" "$data/save.db" --records "$records"); then
    echo "soak: kill $i: $verdict"
    echo "soak: the save is kept in $data for reproduction"
    exit 1
  fi
  # The restarted game must find nothing to recover.
  "$game" --headless --scene game --data-dir "$data" --quit-after 0.05 --log-level info > "$data/restart.log" 2>&1 || {
    echo "soak: kill $i: the game did not restart"; cat "$data/restart.log"; exit 1; }
  if grep -q "chain breaks\|Save: \|cannot save" "$data/restart.log"; then
    echo "soak: kill $i: the restart reported:"; grep "chain breaks\|Save: \|cannot save" "$data/restart.log"
    echo "soak: the save is kept in $data for reproduction"
    exit 1
  fi
  if ((i % 50 == 0)); then echo "soak: $i kills, $verdict"; fi
done
echo "soak: $kills kills in $(($(date +%s) - started)) s, every save sound; last: $verdict"
python3 "$root/scripts/soak_check.py" "$data/save.db" --causes
"$replay" "$data/save.db" | tail -2
