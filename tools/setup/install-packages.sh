#!/usr/bin/env bash
# Installs those Debian packages of packages.txt, and of its arguments, that are missing.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: install the equivalents of tools/setup/packages.txt yourself." >&2
  exit 0
fi

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
wanted=$({ grep -v '^#' "$(dirname "$0")/packages.txt"; echo "$*"; } | xargs -n1)
mapfile -t missing < <(grep -vxFf <(echo "$installed") <<<"$wanted")
((${#missing[@]})) || exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
echo "Installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
