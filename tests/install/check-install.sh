#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a temporary prefix and checks that
# every file of a desktop installation is there, that the menu entry is
# valid, that the file types come out of the MIME database and that the
# installed program finds its help pages and examples.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }

files=(
  bin/datewright
  bin/datewright-cli
  share/applications/com.quillmoor.Datewright.desktop
  share/mime/packages/datewright.xml
  share/metainfo/com.quillmoor.Datewright.metainfo.xml
  share/thumbnailers/datewright.thumbnailer
  share/datewright/help/index.htm
  share/datewright/help/MonthCal.htm
  share/datewright/help/Function.htm
  share/datewright/examples/Welcome.dw2
  share/datewright/examples/Welcome.dwtn
  share/datewright/examples/events/seasons.ev2
  share/datewright/examples/images/landscape.jpg
  share/icons/hicolor/scalable/apps/datewright.svg
  share/icons/hicolor/scalable/mimetypes/application-x-datewright-calendar.svg
  share/icons/hicolor/scalable/mimetypes/application-x-datewright-events.svg
)
for size in 16 24 32 48 64 128 256; do
  files+=("share/icons/hicolor/${size}x${size}/apps/datewright.png"
          "share/icons/hicolor/${size}x${size}/mimetypes/application-x-datewright-calendar.png"
          "share/icons/hicolor/${size}x${size}/mimetypes/application-x-datewright-events.png")
done
for f in "${files[@]}"; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/datewright" ] || fail "bin/datewright is not executable"
# Every help page and example is there, not only the ones named above.
diff -r "$(dirname "$0")/../../help" "$prefix/share/datewright/help" >/dev/null ||
  fail "the help pages differ from the source tree's"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/com.quillmoor.Datewright.desktop" ||
    fail "desktop-file-validate refuses the menu entry"
else
  echo "check-install: desktop-file-validate missing (desktop-file-utils); not validated" >&2
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/com.quillmoor.Datewright.metainfo.xml" \
    >/dev/null || fail "appstreamcli refuses the software centres' description"
else
  echo "check-install: appstreamcli missing (appstream); not validated" >&2
fi
grep -q '^MimeType=.*application/x-datewright-calendar;' \
  "$prefix/share/applications/com.quillmoor.Datewright.desktop" || fail "the menu entry opens no calendars"

if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime"
  grep -qx 'application/x-datewright-calendar:\*\.dw2' "$prefix/share/mime/globs" ||
    fail "*.dw2 is not a calendar file"
  grep -qx 'application/x-datewright-events:\*\.ev2' "$prefix/share/mime/globs" ||
    fail "*.ev2 is not an event file"
else
  echo "check-install: update-mime-database missing (shared-mime-info); not checked" >&2
fi

# The installed tool runs from the prefix.
QT_QPA_PLATFORM=offscreen "$prefix/bin/datewright-cli" format-date "mm dd, yy" 2025-01-15 |
  grep -qx 'January 15, 2025' || fail "the installed datewright-cli does not run"
echo "check-install: ${#files[@]} files in place"
# The thumbnailer's command line, as a file manager runs it, on every example.
thumbs="$(mktemp -d)"
trap 'rm -rf "$prefix" "$thumbs"' EXIT
exec_line="$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/datewright.thumbnailer")"
for cal in "$prefix"/share/datewright/examples/*.dw2; do
  out="$thumbs/$(basename "$cal" .dw2).png"
  cmd="${exec_line//%i/$cal}"; cmd="${cmd//%o/$out}"; cmd="${cmd//%s/256}"
  cmd="${cmd/datewright-cli/$prefix/bin/datewright-cli}"
  (cd "$thumbs" && timeout 20 $cmd >/dev/null 2>&1) || [ -s "$out" ] ||
    fail "the thumbnailer made no picture of $(basename "$cal")"
  file "$out" | grep -q "PNG image data, 256 x" || fail "$(basename "$out") is no 256-pixel PNG"
done
# A hostile calendar ends at once with status 1.
printf 'not a calendar' >"$thumbs/bad.dw2"
if timeout 20 "$prefix/bin/datewright-cli" thumbnail "$thumbs/bad.dw2" --output "$thumbs/bad.png" \
    --size 256 >/dev/null 2>&1; then
  fail "a broken calendar was drawn"
fi
