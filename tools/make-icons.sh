#!/usr/bin/env bash
# Renders the suite's SVG icons into the PNG sizes desktops ask for, into
# resources/icons/hicolor/. Run it after changing an SVG and commit the result.
# Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../resources"

render() { # SVG CONTEXT NAME
    local svg=$1 context=$2 name=$3 size
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "icons/hicolor/${size}x${size}/$context"
        convert -background none -density $((size * 3 / 2)) "$svg" -resize "${size}x${size}" \
            -define png:exclude-chunks=date,time "PNG32:icons/hicolor/${size}x${size}/$context/$name.png"
    done
}

render icons/scalable/zephrix-linkpanel.svg apps zephrix-linkpanel
render icons/scalable/zephrix-profilekit.svg apps zephrix-profilekit
render viewer/icons/zephrix-linescope.svg apps zephrix-linescope
render viewer/icons/zephrix-linescope.svg mimetypes application-x-adslmodopdat
render icons/scalable/application-x-adsl-profile.svg mimetypes application-x-adsl-profile
