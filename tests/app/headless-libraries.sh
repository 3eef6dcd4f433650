#!/usr/bin/env bash
# The headless program starts without the window's libraries and without libcurl and its
# dependencies (loaded only by a request that needs the network): each of them adds to the start-up
# of every run. Argument: the ironwake program.
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
unwanted=$(grep -E '^lib(curl|SDL2|GL|GLX|GLEW|EGL|X11|asound|pulse)[.-]' <<<"$needed" || true)
if [[ -n $unwanted ]]; then
  echo "$1 links libraries a headless run does not need:" $unwanted >&2
  exit 1
fi
