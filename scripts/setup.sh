#!/bin/sh
# Installs the Debian packages the build needs; silent when all are present.
set -e
PACKAGES="g++ cmake ninja-build pkg-config libbox2d-dev zlib1g-dev libssl-dev \
libpugixml-dev nlohmann-json3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core \
googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
libcurl4-openssl-dev sox xvfb xdotool imagemagick"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "setup: installing$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
