#!/usr/bin/env bash
# Installs the Debian packages Borvane needs to build, test and run. Idempotent: when everything is
# present it says so and never calls apt-get.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth openbox fonts-dejavu-core fonts-liberation2 poppler-utils)

# The save-lock tests make a btrfs file system in an image file (mkfs.btrfs).
packages+=(btrfs-progs)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$p")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all build and test packages are installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi

if ! "${sudo_cmd[@]}" apt-get update; then
  echo "install-deps: apt-get update failed (no network?); not installed: ${missing[*]}" >&2
  exit 1
fi
# env passes the variable through sudo, which would otherwise drop it.
if ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
  # Name the package that could not be installed.
  for p in "${missing[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
      echo "install-deps: could not install package $p" >&2
    fi
  done
  exit 1
fi
echo "install-deps: done"
