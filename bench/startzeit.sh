#!/bin/bash
# Start-up time of the program up to the first painted main screen, against a
# bare Qt window started the same way, as a ratio (median of several runs).
#
#   bench/startzeit.sh [BUILD_FOLDER] [RUNS]
#
# Needs the build's bin/kladdenhafen, bin/kladdenhafen-daten and
# bin/kh_leerfenster. Runs under xvfb-run when there is no display, on an X
# server started with -noreset as a desktop session's is: without it the
# server resets after each program ends, and the next start waits for that.
set -euo pipefail

bau=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
laeufe=${2:-15}

if [[ -z "${DISPLAY:-}" && -z "${KH_STARTZEIT_XVFB:-}" ]]; then
    exec env KH_STARTZEIT_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$bau" "$laeufe"
fi

for p in kladdenhafen kladdenhafen-daten kh_leerfenster; do
    [[ -x "$bau/bin/$p" ]] || { echo "startzeit: $bau/bin/$p fehlt (erst bauen)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A data folder and a settings file pointing at it, both temporary.
"$bau/bin/kladdenhafen-daten" "$tmp/daten" > /dev/null
mkdir -p "$tmp/xdg/Kladdenhafen 2"
printf '[General]\nDatenablage=%s/daten/\n' "$tmp" > "$tmp/xdg/Kladdenhafen 2/Kladdenhafen.conf"
export XDG_CONFIG_DIRS="$tmp/xdg" KH_STARTZEIT=1 SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

# Milliseconds from the start of the program to its "KH_STARTZEIT" line.
messen() {
    local start ende="" zeile
    start=$(date +%s%N)
    while IFS= read -r zeile; do
        [[ "$zeile" == KH_STARTZEIT* && -z "$ende" ]] && ende=$(date +%s%N)
    done < <(timeout 60 "$@" 2> /dev/null)
    [[ -n "$ende" ]] || { echo "startzeit: $1 hat nie gezeichnet" >&2; exit 1; }
    echo $(((ende - start) / 1000000))
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# One run of each first, so that both start from a warm file cache.
messen "$bau/bin/kh_leerfenster" > /dev/null
messen "$bau/bin/kladdenhafen" > /dev/null

# Alternately, so that a machine whose speed drifts during the runs (a
# shared virtual machine does) slows both alike.
for _ in $(seq "$laeufe"); do
    messen "$bau/bin/kh_leerfenster" >> "$tmp/leer"
    messen "$bau/bin/kladdenhafen" >> "$tmp/prog"
done
leer=$(median < "$tmp/leer")
prog=$(median < "$tmp/prog")

echo "Leeres Qt-Fenster bis zum ersten Bild:  ${leer} ms (Median aus $laeufe)"
echo "Kladdenhafen bis zum ersten Haupt-Bild: ${prog} ms (Median aus $laeufe)"
awk -v p="$prog" -v l="$leer" 'BEGIN { if (l < 1) l = 1; printf "Verhältnis Kladdenhafen / leeres Fenster: %.2f\n", p / l }'
