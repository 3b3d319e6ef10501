#!/usr/bin/env bash
# Builds the Debian package from a build folder with cpack, installs it with
# dpkg, checks that the installed programs answer and that the desktop program
# starts and takes a command under Xvfb, and removes the package
# again so the machine stays as it was. A pathwick package installed before
# is left alone and the check is skipped.
#
# usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

if dpkg-query -W -f='${Status}' pathwick 2>/dev/null | grep -q "install ok installed"; then
    echo "check-package: a pathwick package is installed already; not replacing it"
    exit 0
fi

rm -f "$build"/pathwick_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb="$(ls "$build"/pathwick_*.deb)"
echo "check-package: built $deb"
dpkg-deb --field "$deb" Package Version Depends

trap '$sudo dpkg --remove pathwick >/dev/null' EXIT
$sudo dpkg -i "$deb"
for program in pathwick pathwick-lab pathwick-classroom; do
    answer="$(/usr/bin/$program --version)"
    echo "check-package: $answer"
    [[ "$answer" == "$program "* ]] || { echo "check-package: $program answers '$answer'"; exit 1; }
done
for f in /usr/share/pathwick/labs/router1a /usr/share/pathwick/lab-script.md \
    /usr/share/applications/org.pathwick.Pathwick.desktop \
    /usr/share/icons/hicolor/scalable/apps/org.pathwick.Pathwick.svg \
    /usr/share/metainfo/org.pathwick.Pathwick.metainfo.xml \
    /usr/libexec/pathwick/pathwick-share-copy; do
    [ -f "$f" ] || { echo "check-package: the package lacks $f"; exit 1; }
done
# Only the hand-in's copy program loads the share library.
for program in pathwick pathwick-lab; do
    if ldd "/usr/bin/$program" | grep -q libsmbclient; then
        echo "check-package: $program loads libsmbclient at start"
        exit 1
    fi
done
echo "menu N8
dblclick ROA
line enable" | /usr/bin/pathwick-lab >/dev/null
# The installed desktop program starts, maps its window and takes a command;
# the first screen holds the typing, and the test suite tried both screens.
XVFB_SCREENS=1024x768 tests/desktop/xvfb_desktop_test.sh "$build" /usr
echo "check-package: ok"
