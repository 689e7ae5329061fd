#!/usr/bin/env bash
# Installs every Debian package that building, testing, benchmarking, fuzzing
# and running Datewright needs. Safe to run again: it only installs what is
# missing and refreshes the package lists only when it has to install.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libqt6svg6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libcups2-dev
  libical-dev
  libjpeg62-turbo-dev libpng-dev zlib1g-dev libisal-dev libgif-dev
  pcal ghostscript
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fontconfig fonts-liberation fonts-liberation2 fonts-croscore fonts-dejavu-core poppler-utils
  desktop-file-utils shared-mime-info appstream dpkg-dev file
  clang libclang-rt-14-dev clang-format
  locales
  python3 python3-holidays
  qtkeychain-qt6-dev radicale openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The number tests run under a German locale as well; make sure it exists.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
  fi
fi
echo "setup: all packages present"
