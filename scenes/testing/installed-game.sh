#!/usr/bin/env bash
# Installs the game into a fresh prefix, runs the installed executable for a
# few seconds without a display, and fails when it could not find one of its
# assets or its desktop entry and icon are not where a desktop looks.
#   installed-game.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/ronda"
test -f "$prefix/share/applications/ronda.desktop"
test -f "$prefix/share/icons/hicolor/scalable/apps/ronda.svg"
test -f "$prefix/share/ronda/assets/Board/Board.json"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/ronda.desktop"; fi
log="$prefix/run.log"
status=0
XDG_DATA_HOME="$prefix/data" XDG_CONFIG_HOME="$prefix/config" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ALSOFT_DRIVERS=null timeout 8 "$prefix/bin/ronda" >"$log" 2>&1 || status=$?
# Still running when the time was up (124) is what a game does.
if [ "$status" != 124 ] && [ "$status" != 0 ]; then
  cat "$log"
  echo "the installed game stopped with status $status" >&2
  exit 1
fi
if grep -E "is missing from|Cannot load sound|Cannot Load Localization|cannot be read" "$log"; then
  echo "the installed game did not find its assets" >&2
  exit 1
fi
