#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a user's
# system gets: exactly the program's files, each where the desktop looks for
# it, naming one another consistently, and valid for the desktop's own tools.
# Usage: kurulum.sh BUILD_DIR [CMAKE] [VERSION]
set -euo pipefail
build=$1
cmake=${2:-cmake}
version=${3:-}
id=org.velmora.fmt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$tmp/usr" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "install"; }
cd "$tmp/usr"

expected="bin/velmora-fmt
share/applications/$id.desktop
share/doc/velmora-fmt/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml"
actual=$(find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || { diff <(echo "$expected") <(echo "$actual") >&2 || true; fail "installed file set"; }
[ -x bin/velmora-fmt ] || fail "the program is not executable"

desktop=share/applications/$id.desktop
key() { sed -n "s/^$1=//p" "$desktop"; }
# A double-clicked file reaches the program as its argument.
[ "$(key Exec)" = "velmora-fmt %f" ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)'"
mimetype=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' share/mime/packages/$id.xml)
[ -n "$mimetype" ] || fail "no mime-type in the MIME package"
[ "$(key MimeType)" = "$mimetype;" ] || fail "MimeType is '$(key MimeType)', the MIME package declares '$mimetype'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" share/metainfo/$id.metainfo.xml \
  || fail "the AppStream component does not launch $id.desktop"
grep -q "<mediatype>$mimetype</mediatype>" share/metainfo/$id.metainfo.xml \
  || fail "the AppStream component does not name $mimetype"
grep -q "<project_license>GPL-3.0-or-later</project_license>" share/metainfo/$id.metainfo.xml \
  || fail "the AppStream licence"
# Software centres show the newest release: the one the About box and the package name.
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' share/metainfo/$id.metainfo.xml | head -1)
[ -z "$version" ] || [ "$newest" = "$version" ] || fail "newest AppStream release is '$newest', the program is $version"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "note: desktop-file-validate not installed, desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --no-color share/metainfo/$id.metainfo.xml || fail "appstreamcli validate"
else
  echo "note: appstreamcli not installed, metainfo not validated"
fi
if command -v update-mime-database >/dev/null; then
  # The MIME package compiles, and both spellings of the extension name the type.
  update-mime-database share/mime || fail "update-mime-database"
  grep -qx "[0-9]*:$mimetype:\*\.fmt" share/mime/globs2 || fail "no *.fmt glob for $mimetype in globs2"
  ! grep -q ":cs" share/mime/globs2 || fail "the *.fmt glob is case-sensitive: *.FMT files would not match"
else
  echo "note: update-mime-database not installed, MIME package not compiled"
fi
echo "installed file set OK"
