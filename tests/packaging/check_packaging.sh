#!/usr/bin/env bash
# Usage: check_packaging.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

expected=(
  usr/bin/spektralyse
  usr/bin/spektralyse-render
  usr/share/applications/org.spektralyse.Spektralyse.desktop
  usr/share/icons/hicolor/scalable/apps/org.spektralyse.Spektralyse.svg
  usr/share/metainfo/org.spektralyse.Spektralyse.metainfo.xml
)
failures=0
expect() {  # expect WHAT COMMAND...: reports and counts a failed check
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

cmake --install "$build" --prefix "$work/staging/usr" >/dev/null
for path in "${expected[@]}"; do
  expect "installed $path" test -s "$work/staging/$path"
done
expect "program is executable" test -x "$work/staging/usr/bin/spektralyse"
expect "desktop entry valid" desktop-file-validate \
  "$work/staging/usr/share/applications/org.spektralyse.Spektralyse.desktop"
expect "metadata valid" appstreamcli validate --no-net \
  "$work/staging/usr/share/metainfo/org.spektralyse.Spektralyse.metainfo.xml"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) || {
  cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/spektralyse_*.deb)
listing=$(dpkg-deb -c "$deb")
for path in "${expected[@]}"; do
  expect "package holds $path" grep -q "\./$path\$" <<<"$listing"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
expect "package depends on Qt widgets" grep -q 'libqt6widgets6' <<<"$depends"
expect "package depends on the font" grep -q 'fonts-liberation' <<<"$depends"

echo "$failures failed"
[ "$failures" -eq 0 ]
