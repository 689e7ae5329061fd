#!/usr/bin/env bash
# Prepares this machine for the printing test: installs CUPS with its PDF
# printer driver when missing, starts the CUPS scheduler (without systemd)
# and adds the print queue DatewrightPDF, which writes each job as a PDF file
# (into ~/PDF of the printing user, or /var/spool/cups-pdf/ANONYMOUS).
# Safe to run again.
set -euo pipefail

QUEUE="${DW_CUPS_QUEUE:-DatewrightPDF}"
PACKAGES=(cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "cups-setup: installing ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

if ! scheduler_running; then
  echo "cups-setup: starting cupsd"
  $SUDO mkdir -p /run/cups
  if ! $SUDO service cups start >/dev/null 2>&1; then
    $SUDO cupsd
  fi
  for _ in $(seq 1 50); do
    scheduler_running && break
    sleep 0.2
  done
fi
if ! scheduler_running; then
  echo "cups-setup: the CUPS scheduler did not start" >&2
  exit 1
fi

if ! lpstat -p "$QUEUE" >/dev/null 2>&1; then
  model="$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ {print $1; exit}')"
  if [ -z "$model" ]; then
    echo "cups-setup: no CUPS-PDF printer model is installed" >&2
    exit 1
  fi
  echo "cups-setup: adding queue $QUEUE ($model)"
  $SUDO lpadmin -p "$QUEUE" -E -v cups-pdf:/ -m "$model"
fi
$SUDO cupsenable "$QUEUE" >/dev/null 2>&1 || true
$SUDO cupsaccept "$QUEUE" >/dev/null 2>&1 || true
echo "cups-setup: queue $QUEUE ready"
