#!/usr/bin/env bash
# Fails when a file includes a project header from a layer above its own.
# Each folder lists the folders it may include from (besides itself).
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [base]=""
  [core]="base"
  [engine]="base"
  [app]="base core engine"
  [popups]="base core engine app"
  [match]="base core engine app popups"
  [online]="base core engine app popups"
  [console]="base core engine app popups"
  [scenes]="base core engine app popups match online console"
  [bench]="base core engine app popups match online console scenes"
)

status=0
for layer in "${!allowed[@]}"; do
  [ -d "$layer" ] || continue
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
    [ "$target" = "$layer" ] && continue
    [ -n "${allowed[$target]+set}" ] || continue  # not a project folder
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$file:$line: $layer may not include $target: $text" >&2
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^\s*#\s*include "[^/"]+/' "$layer" || true)
done
[ "$status" = 0 ] && echo "layers: no include points upward"
exit "$status"
