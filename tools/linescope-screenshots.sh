#!/usr/bin/env bash
# Screenshots of LINESCOPE's main window with a document's three windows
# (carrier load, power, report) in each of its five languages, offscreen.
# usage: tools/linescope-screenshots.sh [BUILD_DIR] [OUT_DIR]
# Writes OUT_DIR/LANG/main.png and window1..3.png for de, en, es, fr, it.
set -euo pipefail
build=${1:-build}
out=${2:-screenshots/linescope}
linescope="$build/bin/linescope"
sample="$build/bin/linescope_sample"
for program in "$linescope" "$sample"; do
    [ -x "$program" ] || { echo "missing $program: build linescope and linescope_sample" >&2; exit 1; }
done
mkdir -p "$out"
# The document is named after its file in the window captions.
file="$out/line.cht"
"$sample" "$file"
for language in de_DE en_US es_ES fr_FR it_IT; do
    dir="$out/${language%_*}"
    QT_QPA_PLATFORM=offscreen LANG="$language.UTF-8" LC_ALL="$language.UTF-8" LANGUAGE= \
        "$linescope" --screenshot "$dir" "$file" >/dev/null
    echo "$dir/main.png"
done
