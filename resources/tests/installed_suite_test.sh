#!/usr/bin/env bash
# Installs the suite from a build folder into a temporary root under the
# prefix /opt/x and runs every installed program from there, so each must find
# its libraries, its companion and its profiles from its own location.
#
#   installed_suite_test.sh BUILD_DIR VERSION MANUALS(0|1) programs|desktop
#
# "programs": --help, --version, bad usage without a display, the libraries
# found, the windows offscreen. "desktop": the file types, menu entries and
# AppStream entry as desktop tools see them (skipped, exit 77, without them).
set -uo pipefail
build=$1 version=$2 manuals=$3 part=$4

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/opt/x
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! DESTDIR=$root cmake --install "$build" --prefix /opt/x >"$root/install.log" 2>&1; then
    cat "$root/install.log"
    exit 1
fi

# Everything below runs as a user without a display, on a line of its own.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM RIREDUR_LIBRARY
export XDG_RUNTIME_DIR=$root/runtime RIREDUR_STATE_DIR=$root/line
export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data
export ADSL_MACHINE_SETTINGS=$root/etc/zephrix-adsl/machine.reg ADSL_USER_SETTINGS=$root/user.reg
export LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p -m700 "$XDG_RUNTIME_DIR"
bin=$prefix/bin
# The machine settings name the profile folder of a system install; here it
# lies below the temporary root.
sed -i "s|\"InsSourcePath\"=\"/|\"InsSourcePath\"=\"$root/|" "$ADSL_MACHINE_SETTINGS"

programs() {
    for path in bin/adslstat bin/control bin/linescope bin/profilekit bin/riredur-sim \
        bin/riredur-tray bin/rundll32 lib/zephrix-adsl/libriredur.so \
        lib/zephrix-adsl/librovazi32.so lib/zephrix-adsl/linkpanel.cpl \
        lib/zephrix-adsl/liblinescope-windows.so lib/zephrix-adsl/liblinescope-picture.so \
        lib/zephrix-adsl/linkpanel.dll share/applications/zephrix-linkpanel.desktop \
        share/applications/zephrix-linescope.desktop share/applications/zephrix-profilekit.desktop \
        share/mime/packages/zephrix-linescope-mime.xml share/mime/packages/zephrix-profilekit-mime.xml \
        share/icons/hicolor/48x48/apps/zephrix-linkpanel.png \
        share/icons/hicolor/scalable/apps/zephrix-profilekit.svg \
        share/icons/hicolor/256x256/mimetypes/application-x-adsl-profile.png \
        share/metainfo/com.zephrix.adsl.linescope.metainfo.xml; do
        [ -e "$prefix/$path" ] || fail "not installed: /opt/x/$path"
    done
    for path in etc/xdg/autostart/zephrix-adsl-runonce.desktop etc/xdg/autostart/zephrix-adsl-tray.desktop \
        etc/zephrix-adsl/machine.reg var/lib/zephrix-adsl/InsFiles/Sample-PPPoA.ins; do
        [ -e "$root/$path" ] || fail "not installed: /$path"
    done
    if [ "$manuals" = 1 ]; then
        for page in adslstat control linescope profilekit riredur-sim riredur-tray rundll32; do
            zcat "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^\.TH \"$page\" \"1\"" ||
                fail "no manual page $page(1)"
        done
    fi

    # --help and --version print on stdout and succeed; an unknown option
    # prints the usage on stderr and exits 2. None needs a display.
    for program in adslstat control linescope profilekit riredur-sim riredur-tray rundll32; do
        "$bin/$program" --help >"$root/out" 2>"$root/err"
        status=$?
        [ $status -eq 0 ] || fail "$program --help exits $status: $(cat "$root/err")"
        grep -qi "usage: $program" "$root/out" || fail "$program --help prints no usage"
        grep -q -- "--version" "$root/out" || fail "$program --help does not list --version"

        "$bin/$program" --version >"$root/out" 2>"$root/err"
        status=$?
        [ $status -eq 0 ] || fail "$program --version exits $status: $(cat "$root/err")"
        # The editor keeps a version of its own; the others are the suite's.
        expected=$version
        [ "$program" = profilekit ] && expected='[0-9][0-9.]*'
        grep -qx "$program $expected" "$root/out" ||
            fail "$program --version prints \"$(cat "$root/out")\""

        "$bin/$program" --no-such-option >"$root/out" 2>"$root/err"
        status=$?
        [ $status -eq 2 ] || fail "$program --no-such-option exits $status, not 2"
        grep -qi "usage" "$root/err" || fail "$program --no-such-option prints no usage on stderr"
        [ ! -s "$root/out" ] || fail "$program --no-such-option prints on stdout"
    done

    # The programs find the modem library, the applet with its companion, the
    # installer and the profiles from where they are installed.
    "$bin/riredur-sim" start || fail "riredur-sim start"
    "$bin/adslstat" --json >"$root/out" 2>"$root/err" || fail "adslstat: $(cat "$root/err")"
    grep -q '"modemState"' "$root/out" || fail "adslstat --json reads no line state"
    "$bin/control" --list >"$root/out" 2>"$root/err" || fail "control --list: $(cat "$root/err")"
    grep -q "^linkpanel.cpl	" "$root/out" || fail "control --list does not find linkpanel.cpl"
    "$bin/rundll32" rovazi32.dll,Reinstall >"$root/out" 2>"$root/err" ||
        fail "rundll32 does not find the installer: $(cat "$root/err")"
    "$bin/profilekit" list "$root/var/lib/zephrix-adsl/InsFiles" >"$root/out" ||
        fail "profilekit list on the installed profile folder"
    grep -q "^Sample-PPPoA.ins	Sample: " "$root/out" || fail "the sample profile is not listable"

    # The windows, offscreen.
    QT_QPA_PLATFORM=offscreen "$bin/profilekit" --screenshot "$root/shots/editor" >/dev/null 2>"$root/err" ||
        fail "profilekit's windows: $(cat "$root/err")"
    [ -s "$root/shots/editor/page200.png" ] || fail "profilekit drew no window"
    # A snapshot needs the line in showtime.
    printf '[modem]\nstate=9\n' >"$root/showtime.ini"
    RIREDUR_SCENARIO=$root/showtime.ini QT_QPA_PLATFORM=offscreen \
        "$bin/linescope" --screenshot "$root/shots/viewer" >/dev/null 2>"$root/err" ||
        fail "linescope's windows: $(cat "$root/err")"
    [ -s "$root/shots/viewer/main.png" ] || fail "linescope drew no window"
    # The picture and the printed pages of a snapshot, each drawn by its module.
    RIREDUR_SCENARIO=$root/showtime.ini "$bin/linescope" --acquire "$root/line.cht" ||
        fail "linescope --acquire"
    for out in charts.png pages.pdf; do
        "$bin/linescope" --render "$root/shots/$out" "$root/line.cht" 2>"$root/err" ||
            fail "linescope --render $out: $(cat "$root/err")"
        [ -s "$root/shots/$out" ] || fail "linescope --render wrote no $out"
    done
    QT_QPA_PLATFORM=offscreen "$bin/riredur-tray" --render "$root/shots/tray.png" >/dev/null 2>&1 ||
        fail "riredur-tray --render"
}

desktop() {
    local tool
    for tool in update-mime-database xdg-mime gio mimetype update-desktop-database appstreamcli desktop-file-validate; do
        if ! command -v $tool >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    local share=$prefix/share
    update-mime-database "$share/mime" || fail "update-mime-database"
    update-desktop-database "$share/applications" || fail "update-desktop-database"
    for entry in "$share"/applications/*.desktop "$root"/etc/xdg/autostart/*.desktop; do
        desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
    done
    appstreamcli validate --no-net "$share/metainfo/com.zephrix.adsl.linescope.metainfo.xml" ||
        fail "the AppStream entry does not validate"

    export XDG_DATA_DIRS=$share:/usr/share XDG_DATA_HOME=$root/data
    mkdir -p "$root/files"
    cp "$root/var/lib/zephrix-adsl/InsFiles/Sample-PPPoA.ins" "$root/files/profile.ins"
    # A snapshot: its first bytes are the block size 3488 and version 512.
    printf '\xa0\x0d\x00\x00\x00\x02\x00\x00' >"$root/files/line.cht"
    head -c 3480 /dev/zero >>"$root/files/line.cht"
    # A profile need not begin with its format section.
    printf '[ATMPVCs]\nMaxPVC=0\n[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName="Late"\n' \
        >"$root/files/late.ins"
    # xdg-mime asks gio in a GNOME session, as the file managers do, and the
    # shared MIME database through File::MimeInfo elsewhere.
    local desktop type app
    check_type() {
        type=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query filetype "$1")
        [ "$type" = "$2" ] || fail "${desktop:-generic}: $(basename "$1") is $type, not $2"
    }
    for desktop in GNOME ""; do
        check_type "$root/files/profile.ins" application/x-adsl-profile
        check_type "$root/files/late.ins" application/x-adsl-profile
        check_type "$root/files/line.cht" application/x-adslmodopdat
        app=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query default application/x-adsl-profile)
        [ "$app" = zephrix-profilekit.desktop ] || fail "${desktop:-generic}: .ins opens with \"$app\""
        app=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query default application/x-adslmodopdat)
        [ "$app" = zephrix-linescope.desktop ] || fail "${desktop:-generic}: .cht opens with \"$app\""
    done

    # Every entry starts (and the log-on entries try) the installed program by
    # its path, on the PATH or not.
    local program
    for entry in "$share"/applications/zephrix-*.desktop "$root"/etc/xdg/autostart/zephrix-*.desktop; do
        while read -r program; do
            [ -x "$root$program" ] && [[ "$program" == /opt/x/bin/* ]] ||
                fail "$(basename "$entry") starts $program, not an installed program"
        done < <(sed -n 's/^\(Try\)\{0,1\}Exec=\([^ ]*\).*/\2/p' "$entry")
    done
}

"$part"
[ $failures -eq 0 ] || exit 1
echo "all checks passed"
