#!/bin/sh
# Saving a lab over another user's read-only file in a folder everybody may
# write is refused: the file's own permissions decide, not the folder's.
# Needs root to act as two users; skipped (77) otherwise.
# Usage: lab_files_other_user.sh RUNNER WORK
set -eu
runner=$1
work=$2
[ "$(id -u)" = 0 ] || exit 77
command -v setpriv >/dev/null || exit 77
rm -rf "$work"
mkdir -p "$work/shared" "$work/program"
chmod 0777 "$work/shared" "$work/program"
chmod 0755 "$work"
printf 'theirs\n' > "$work/shared/lab"
chmod 0444 "$work/shared/lab"
printf 'menu N8\nmenu N4 %s\nprint messages\n' "$work/shared/lab" > "$work/script"
chmod 0644 "$work/script"
out=$(setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$runner" --dir "$work/program" "$work/script")
echo "$out"
[ "$(cat "$work/shared/lab")" = theirs ] || { echo "the file was replaced"; exit 1; }
[ "$(stat -c %u "$work/shared/lab")" = 0 ] || { echo "the file changed owner"; exit 1; }
case $out in
    *"无法保存到 $work/shared/lab"*) ;;
    *) echo "no message"; exit 1 ;;
esac
