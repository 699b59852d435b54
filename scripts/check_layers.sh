#!/usr/bin/env bash
# Fails when a folder of src/ includes one that it must not know.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform tools audio display core ai accounts net server client ui battle menu admin)
windowless=" core ai accounts net server client "
status=0

# forbid RULE PATTERN GREP-ARGUMENT...
forbid() {
    local rule=$1 pattern=$2
    shift 2
    if grep -rnsE "^#include $pattern" "$@" | grep .; then
        echo "^ $rule" >&2
        status=1
    fi
}

for i in "${!layers[@]}"; do
    layer=${layers[i]}
    below=$(IFS='|'; echo "${layers[*]:i+1}")
    [ -z "$below" ] || forbid "$layer uses a folder below it" "\"($below)/" "$layer"
    [[ $windowless != *" $layer "* ]] || forbid "$layer must run without a window" '"(display|audio)/' "$layer"
    [ "$layer" = display ] || forbid "only display uses Qt" '(<Q|"display/qt/)' "$layer"
done
exit $status
