#!/bin/sh
# Short fuzz run of one reader for ctest: builds its target with clang into
# its own folder and fuzzes for a bounded time over its corpus.
# Usage: kurzlauf.sh BUILD-FOLDER [SECONDS] [rtf|strichfilm]
set -eu
bau="$1"
sekunden="${2:-30}"
leser="${3:-rtf}"
quelle="$(cd "$(dirname "$0")" && pwd)"
case "$leser" in
    rtf) laeufe=40000 laenge=65536 ;;
    strichfilm) laeufe=40000 laenge=16384 ;;
    *) echo "unknown reader: $leser" >&2; exit 2 ;;
esac
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ not installed: fuzz run skipped"
    exit 77
fi
cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" --target "fuzz_$leser"
# New finds go to a scratch folder; the corpus in the repository stays as it is.
rm -rf "$bau/funde"
mkdir -p "$bau/funde"
# libFuzzer's own failure code is 77, which ctest would count as "skipped".
# A fixed start value and a fixed number of runs make the short run the same
# on every machine (a slower one stops earlier on the same path).
QT_QPA_PLATFORM=offscreen "$bau/fuzz_$leser" -max_total_time="$sekunden" -max_len="$laenge" -timeout=10 \
    -error_exitcode=1 -timeout_exitcode=1 -seed=1 -runs="$laeufe" \
    -rss_limit_mb=4096 -dict="$quelle/$leser.dict" -artifact_prefix="$bau/" "$bau/funde" "$quelle/corpus/$leser"
