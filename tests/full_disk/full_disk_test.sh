#!/usr/bin/env bash
# Saving onto a filesystem that is full: every save fails with a German
# message and a non-zero status, and the file saved before stays byte for
# byte as it was. A small tmpfs, mounted in a mount namespace of the test's
# own (as a mapped root where the test does not run as root), fills up for
# real; no write is mocked.
#   full_disk_test.sh RENDERER WINDOW_TEST
set -euo pipefail

if [ "${SPEKTRALYSE_FULL_DISK_NAMESPACE:-}" != 1 ]; then
  namespace=(unshare --mount)
  [ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
  if ! "${namespace[@]}" true 2>/dev/null; then
    echo "This machine allows no mount namespace (unshare); the test cannot run here."
    exit 77
  fi
  exec env SPEKTRALYSE_FULL_DISK_NAMESPACE=1 "${namespace[@]}" "$0" "$@"
fi

renderer=$1
window_test=$2
full=$(mktemp -d)
kept=$(mktemp)
trap 'umount "$full" 2>/dev/null; rmdir "$full"; rm -f "$kept"' EXIT
mount -t tmpfs -o size=64k tmpfs "$full"

"$renderer" --preset 2 --save "$full/uebung.spk"
cp "$full/uebung.spk" "$kept"
# Fills the rest; dd stops at the full disk.
dd if=/dev/zero of="$full/voll" bs=4096 2>/dev/null || true

failed=0
expect_refused() {  # expect_refused ARGUMENTS...
  local status=0
  "$renderer" "$@" 2>"$full.err" || status=$?
  if [ "$status" -ne 1 ] || ! grep -q "konnte nicht geschrieben werden (der Datenträger ist voll)" "$full.err"; then
    echo "FAILED: $* gave status $status and said: $(cat "$full.err")"
    failed=1
  fi
  rm -f "$full.err"
}
expect_refused --preset 9 --save "$full/uebung.spk"
if ! cmp -s "$kept" "$full/uebung.spk"; then
  echo "FAILED: the exercise saved before changed on the full disk"
  failed=1
fi
expect_refused --preset 9 --period 4 --readouts "$full/werte.csv"
expect_refused --preset 9 --period 4 --partial-sum-csv "$full/teilsumme.csv"
expect_refused --preset 9 --png "$full/bild.png"
left=$(ls -A "$full" | tr '\n' ' ')
if [ "$left" != "uebung.spk voll " ]; then
  echo "FAILED: the full disk holds more than before: $left"
  failed=1
fi

# The window's "Speichern unter …" onto the same disk.
SPEKTRALYSE_FULL_FOLDER=$full "$window_test" || failed=1
exit "$failed"
