#!/usr/bin/env bash
# Fails when a source includes a header of a higher layer, so the folders
# never form a cycle. Layers, lowest first; a folder may include its own
# headers and those of lower layers only. A feature's ui/ folder sits above
# every core folder, and the core library never includes a ui/ header. A
# gui/ folder (pictures and printed pages, no widgets) sits between the core
# and the windows. cadrix-cli links the gui/ folders, the fuzz targets the
# core only.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
    case "$1" in
        core) echo 0 ;;
        texts | platform) echo 1 ;;
        state) echo 2 ;;
        projects | parameters) echo 3 ;;
        lorawan | bacnet) echo 4 ;;
        image | update) echo 5 ;;
        report) echo 5.2 ;;
        fuzz) echo 5.5 ;;
        image/gui) echo 5.6 ;;
        report/gui) echo 5.7 ;;
        tools/cli) echo 5.8 ;;
        platform/ui | widgets) echo 6 ;;
        */ui) echo 7 ;;
        app) echo 8 ;;
        *) echo 9 ;;
    esac
}

# The folder a header or source belongs to: "bacnet", "bacnet/ui", "app"...
folder_of() {
    local dir
    dir=$(dirname "$1")
    dir=${dir#src/}
    echo "$dir"
}

below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

status=0
while IFS= read -r file; do
    from=$(folder_of "$file")
    from_rank=$(rank "$from")
    while IFS= read -r header; do
        [ -f "src/$header" ] || continue
        to=$(folder_of "src/$header")
        [ "$to" = "$from" ] && continue
        if ! below "$(rank "$to")" "$from_rank"; then
            echo "layer error: $file includes $header ($from may not include $to)"
            status=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find src tools/cli fuzz -name '*.cpp' -o -name '*.h' | sort)
[ $status -eq 0 ] && echo "Layer check: no include goes up a layer"
exit $status
