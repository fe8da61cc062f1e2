#!/usr/bin/env bash
# Renders the PNG sizes of the program icons from their SVG drawings into png/, and beside each PNG
# its plain pixels (.bgra, see to_bgra.py), which the windows use. Run it after changing an SVG and
# commit both: the build only copies them, so it needs no renderer.
# Needs rsvg-convert (Debian package librsvg2-bin) and python3.
set -euo pipefail
cd "$(dirname "$0")"

if ! command -v rsvg-convert >/dev/null; then
    echo "render.sh: rsvg-convert is missing; install the Debian package librsvg2-bin" >&2
    exit 1
fi

mkdir -p png
for program in DarmikEPI Sorvel187 ResultsSummary; do
    for size in 16 32 48 64 128 256; do
        rsvg-convert --width "$size" --height "$size" --format png \
            --output "png/${program}-${size}.png" "${program}.svg"
    done
done
./to_bgra.py png/*.png
