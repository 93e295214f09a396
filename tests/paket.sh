#!/usr/bin/env bash
# Builds the Debian package from the build tree and inspects it: its control
# fields (name, version, computed Depends plus the platform plugin) and its
# contents (the installed file set under /usr, owned by root, with modes a
# system expects).
# Usage: paket.sh BUILD_DIR [CPACK] [VERSION]
set -euo pipefail
build=$1
cpack=${2:-cpack}
version=${3:-}
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (dpkg-dev)"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; fail "cpack"; }
debs=("$tmp"/velmora-fmt_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no velmora-fmt_*.deb built"
deb=${debs[0]}
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora-fmt ] || fail "Package is '$(field Package)'"
[ -z "$version" ] || [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
# The description as Debian policy has it: the synopsis on the first line and
# not again below it; each line of the long description one space in (two
# would show it verbatim), " ." between paragraphs.
field Description >"$tmp/description"
[ "$(head -n 1 "$tmp/description")" = "designs the FMT files of optical mark reader forms" ] \
  || fail "Description synopsis is '$(head -n 1 "$tmp/description")'"
[ "$(sed -n 2p "$tmp/description")" != " $(head -n 1 "$tmp/description")" ] || fail "Description repeats its synopsis"
[ "$(wc -l <"$tmp/description")" -ge 3 ] || fail "Description has no long description"
! tail -n +2 "$tmp/description" | grep -vE '^ ([^ .]|\.$|\.[^ ])' || fail "Description lines not as policy asks"
grep -qx ' \.' "$tmp/description" || fail "Description paragraphs not separated by ' .'"
depends=$(field Depends)
# The platform and SVG plugins are loaded at run time: no window or no button
# pictures without them, and dpkg-shlibdeps cannot see them.
for pkg in qt6-qpa-plugins libqt6svg6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6 libstdc++6; do
  [[ ", $depends," == *", $pkg"[\ ,]* ]] || fail "Depends lacks $pkg: $depends"
done

dpkg-deb -c "$deb" | tee "$tmp/contents"
entry() { grep -E "^$1 +root/root .* \./$2\$" "$tmp/contents" >/dev/null || fail "no $1 root/root ./$2"; }
entry -rwxr-xr-x usr/bin/velmora-fmt
for f in share/applications/org.velmora.fmt.desktop share/icons/hicolor/scalable/apps/org.velmora.fmt.svg \
         share/mime/packages/org.velmora.fmt.xml share/metainfo/org.velmora.fmt.metainfo.xml \
         share/doc/velmora-fmt/copyright; do
  entry -rw-r--r-- "usr/$f"
done
! grep -vE ' \./(usr(/.*)?)?$' "$tmp/contents" || fail "files outside /usr"
echo "package OK"
