#!/usr/bin/env bash
# linescope's headless commands load no library of the window toolkit's GUI:
# every shared object the dynamic loader maps while a command runs (those
# linked and those loaded later) is listed with LD_DEBUG=files. The picture of
# the charts loads the toolkit's drawing but none of its widgets, printing or
# network; the printed pages load the widgets, which shows the listing sees
# what is loaded later.
# usage: headless_libraries_test.sh LINESCOPE RIREDUR_LIBRARY CHT_FILE
set -euo pipefail
linescope=${1:?linescope}
export RIREDUR_LIBRARY=${2:?libriredur.so}
cht=${3:?cht file}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RIREDUR_STATE_DIR="$work/state" RIREDUR_SCENARIO="$work/up.ini"
mkdir -p "$RIREDUR_STATE_DIR"
printf '[modem]\nstate=9\n' >"$work/up.ini"
failures=0

# loaded NAME ARGS...: the objects loaded while linescope ARGS runs, into NAME.libs
loaded() {
    local name=$1
    shift
    LD_DEBUG=files LD_DEBUG_OUTPUT="$work/$name" "$linescope" "$@" >/dev/null 2>&1 ||
        { echo "FAIL: $name: linescope $* failed"; failures=$((failures + 1)); }
    cat "$work/$name".* | sed -n 's/.*file=\([^ ]*\).*\[0\].*/\1/p' | sort -u >"$work/$name.libs"
}

gui='libQt6(Gui|Widgets|PrintSupport|OpenGL|XcbQpa)'
loaded report --report "$cht"
loaded table --table power "$cht"
loaded compare --compare "$cht" "$cht" --table load
loaded acquire --acquire "$work/taken.cht"
for name in report table compare acquire; do
    if grep -E "$gui" "$work/$name.libs"; then
        echo "FAIL: $name loads the GUI libraries above"
        failures=$((failures + 1))
    fi
done
grep -q riredur "$work/acquire.libs" || { echo "FAIL: acquire: the modem library not seen"; failures=$((failures + 1)); }

loaded render --render "$work/charts.png" "$cht"
grep -Eq "libQt6Gui" "$work/render.libs" ||
    { echo "FAIL: render: the GUI library not seen loading"; failures=$((failures + 1)); }
if grep -E 'libQt6(Widgets|PrintSupport|Network)|libsqlite' "$work/render.libs"; then
    echo "FAIL: the picture loads the libraries above"
    failures=$((failures + 1))
fi
[ -s "$work/charts.png" ] || { echo "FAIL: render wrote no picture"; failures=$((failures + 1)); }
loaded pages --render "$work/pages.pdf" "$cht"
grep -Eq "libQt6Widgets" "$work/pages.libs" ||
    { echo "FAIL: pages: the widgets library not seen loading"; failures=$((failures + 1)); }
[ -s "$work/pages.pdf" ] || { echo "FAIL: render wrote no pages"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all passed"
exit "$failures"
