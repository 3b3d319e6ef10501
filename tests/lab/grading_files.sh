#!/bin/sh
# A graded file's program folder lies in memory, yet its script reads and
# writes every other file as a lab script does: it saves the submission
# beside itself, loads an exercise lab, then the saved lab again. Each file
# starts in a program folder of its own: the backup the previous file's run
# made on closing is not there to restore.
# Usage: grading_files.sh RUNNER WORK LABS
set -eu
runner=$(realpath "$1")
work=$2
labs=$3
rm -rf "$work"
mkdir -p "$work/subs" "$work/program"
cd "$work"
cp -r "$labs" labs

# Li blocks host A's network as the exercise asks; Wang hands in the lab as it comes.
cat > solve.lab <<'LAB'
menu N3 labs/route3b
dblclick ROC
line enable
line
line conf t
line access-list 1 deny 10.1.1.0 0.0.0.255
line access-list 1 permit any
line interface s0/1
line ip access-group 1 in
key Ctrl+Z
wait 2000
menu N4 subs/Li23.txt
LAB
"$runner" --dir program solve.lab > /dev/null
cp labs/route3b subs/Wang7.txt

cat > files.grade <<'LAB'
menu N5
wait 2000
check ping PCA PCC no
menu N4 saved.lab
menu N3 labs/route3b
wait 2000
check ping PCA PCC yes
menu N3 saved.lab
wait 2000
check ping PCA PCC no
menu N6
LAB
status=0
"$runner" --grade subs files.grade > out 2> err || status=$?
cat > expected <<'OUT'
Li23.txt 3/3
Wang7.txt 1/3
  FAIL check ping PCA PCC no: PCA 能 ping 通 10.1.5.2，本应不通
  FAIL check ping PCA PCC no: PCA 能 ping 通 10.1.5.2，本应不通
2 files, 0 refused
OUT
if [ "$status" != 0 ] || [ -s err ] || ! cmp -s expected out; then
    echo "status $status, standard error:"; cat err
    diff -u expected out || true
    exit 1
fi
# What the runs saved is on the disk, beside the script.
grep -q '^\[device\]' saved.lab || { echo "saved.lab is no lab"; exit 1; }
echo "the scripts read and wrote beside their program folders, each file in its own"
