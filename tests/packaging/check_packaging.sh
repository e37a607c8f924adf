#!/usr/bin/env bash
# Usage: check_packaging.sh SOURCE_DIR BUILD_DIR WORK_DIR [WEB_SITE]
set -euo pipefail
source_dir=$1
build=$2
work=$3
web_site=${4:-}
rm -rf "$work" && mkdir -p "$work"

app_id=org.spektralyse.Spektralyse
expected=(
  usr/bin/spektralyse
  usr/bin/spektralyse-render
  usr/share/applications/$app_id.desktop
  usr/share/icons/hicolor/scalable/apps/$app_id.svg
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/mime/packages/$app_id.mime.xml
  usr/share/man/man1/spektralyse.1.gz
  usr/share/man/man1/spektralyse-render.1.gz
  usr/share/man/de/man1/spektralyse.1.gz
  usr/share/man/de/man1/spektralyse-render.1.gz
  usr/share/doc/spektralyse/copyright
  usr/share/doc/spektralyse/changelog.gz
)
# The browser's site, where the build was given one.
if [ -n "$web_site" ]; then
  for file in index.html layout.js page.js page.css spektralyse.js; do
    expected+=("usr/share/spektralyse/web/$file")
  done
fi
failures=0
expect() {  # expect WHAT COMMAND...: reports and counts a failed check
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

staging=$work/staging
desktop=$staging/usr/share/applications/$app_id.desktop
metainfo=$staging/usr/share/metainfo/$app_id.metainfo.xml
mime_xml=$staging/usr/share/mime/packages/$app_id.mime.xml

cmake --install "$build" --prefix "$staging/usr" >/dev/null
for path in "${expected[@]}"; do
  expect "installed $path" test -s "$staging/$path"
done
expect "program is executable" test -x "$staging/usr/bin/spektralyse"
expect "desktop entry valid" desktop-file-validate "$desktop"
expect "metadata valid" appstreamcli validate --no-net "$metainfo"

# The file type: the glob must reach our type in a database built from
# ours and the standard types, and no standard type may claim *.spk too.
mime_type=$(xmllint --xpath "string(//*[local-name()='mime-type']/@type)" "$mime_xml")
echo "MIME type: $mime_type"
mkdir -p "$work/mime/packages"
cp "$mime_xml" /usr/share/mime/packages/freedesktop.org.xml "$work/mime/packages/"
XDG_DATA_DIRS=$work update-mime-database "$work/mime"
expect "*.spk maps to $mime_type, and only to it" \
  test "$(grep ':\*\.spk$' "$work/mime/globs2" | cut -d: -f2)" = "$mime_type"
expect "desktop entry opens $mime_type" grep -qx "MimeType=$mime_type;" "$desktop"
expect "desktop entry passes the file on" grep -qE '^Exec=spektralyse %[fF]$' "$desktop"
expect "metadata provides $mime_type" grep -q "<mediatype>$mime_type</mediatype>" "$metainfo"

# One homepage for the metadata, the copyright file and the package, and the
# screenshot served from it is a picture the project keeps in docs/.
homepage=$(xmllint --xpath "string(//url[@type='homepage'])" "$metainfo")
screenshot=$(xmllint --xpath "string(//screenshot[@type='default']/image)" "$metainfo")
echo "Homepage: $homepage, screenshot: $screenshot"
expect "copyright file names the homepage" \
  grep -qx "Source: $homepage" "$staging/usr/share/doc/spektralyse/copyright"
in_docs() {  # in_docs URL: the URL is a file of docs/ under the homepage
  case $1 in
    "${homepage}docs/"?*) test -s "$source_dir/docs/${1#"${homepage}docs/"}" ;;
    *) false ;;
  esac
}
expect "screenshot is a picture of docs/" in_docs "$screenshot"

# The manual pages as man-db shows them, with its warnings on (as lintian
# runs it), and with a NAME line that whatis can index.
whatis_entry() { lexgrog "$1" >/dev/null; }
for page in "$staging"/usr/share/man/man1/*.1.gz "$staging"/usr/share/man/de/man1/*.1.gz; do
  name=${page#"$staging/"}
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=120 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || echo "$warnings"
  expect "$name renders without warnings" test -z "$warnings"
  expect "$name has a whatis entry" whatis_entry "$page"
done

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
expect "package depends on Qt's translations" grep -q 'qt6-translations-l10n' <<<"$depends"
expect "package names the homepage" test "$(dpkg-deb -f "$deb" Homepage)" = "$homepage"
gunzip -c "$staging/usr/share/doc/spektralyse/changelog.gz" >"$work/changelog"
expect "changelog's latest entry is the package's version" \
  test "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)"

dpkg-deb -x "$deb" "$work/unpacked"
for program in spektralyse spektralyse-render; do
  kind=$(file -b "$work/unpacked/usr/bin/$program")
  expect "packaged $program is stripped" grep -q ', stripped' <<<"$kind"
done
# Pictures are drawn on a screen nobody sees and numbers need no GUI at
# all: neither depends on the platform the environment names.
expect "packaged renderer draws a picture" env QT_QPA_PLATFORM=nonexistent \
  "$work/unpacked/usr/bin/spektralyse-render" --preset 2 --png "$work/picture.png"
expect "the picture is there" test -s "$work/picture.png"
expect "packaged renderer writes numbers" env QT_QPA_PLATFORM=nonexistent \
  "$work/unpacked/usr/bin/spektralyse-render" --preset 3 --csv "$work/numbers.csv"
expect "the numbers are there" test -s "$work/numbers.csv"

# Debian's own checker: an error (exit status 2) or a failed run (1) fails
# the test; warnings are shown.
lintian_status=0
lintian --fail-on error "$deb" || lintian_status=$?
expect "lintian reports no error" test "$lintian_status" -eq 0

echo "$failures failed"
[ "$failures" -eq 0 ]
