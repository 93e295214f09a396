#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Runs apt-get directly as root, through sudo otherwise, and says clearly what
# is wrong when neither is possible. "setup.sh bench" adds what only the
# benchmark needs: the tests run offscreen and never ask for it.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  qt6-l10n-tools qt6-tools-dev   # lupdate, lrelease and their CMake functions: the English interface
  libgl-dev fonts-liberation fonts-dejavu-core
  qt6-translations-l10n   # Qt's own dialogs and buttons in the interface's language (missing: Qt's English)
  poppler-utils   # pdfinfo and pdftoppm: the print test reads back the PDF page
  dpkg-dev        # dpkg-shlibdeps: make deb computes the package's Depends
  desktop-file-utils appstream shared-mime-info   # the install test validates what it installs
  libopencv-imgproc-dev   # reading scans: thresholds and connected components of the timing marks
  qt6-pdf-dev             # reading scans: the pages of a PDF
  qt6-image-formats-plugins   # reading scans: TIFF pictures, every page of them
  libxlsxwriter-dev       # the reader's output split into an Excel workbook
  libpng-dev              # the page's PNG written with the filter and compression chosen
  zlib1g-dev              # a compressed SVG of the notes opened with a bound; a finished workbook checked whole
  libtiff-tools           # tiffcp: the scan tests join one-page TIFFs into a scanner's many-page file
)
if [ "${1:-}" = bench ]; then
  packages+=(xvfb xauth)   # xvfb-run: the window figures on an X display when the machine has no screen
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "error: these Debian packages are missing and there is no apt-get to install them: ${missing[*]}" >&2
  echo "       Velmora FMT is built on Debian 12; install the packages by hand." >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "error: missing packages (${missing[*]}) need root to install, and sudo is not available." >&2
  echo "       Run 'make' as root, or install them: apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq || { echo "error: apt-get update failed (no network to the package mirror?)" >&2; exit 1; }
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
  || { echo "error: apt-get install failed for: ${missing[*]}" >&2; exit 1; }
