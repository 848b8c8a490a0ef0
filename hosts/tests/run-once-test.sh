#!/usr/bin/env bash
# control --run-once starts each command under the user's RunOnce key and
# removes it, leaving the user's other values alone.
set -euo pipefail
control="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ADSL_USER_SETTINGS="$work/user.reg"
export ADSL_MACHINE_SETTINGS="$work/machine.reg"
cat > "$ADSL_USER_SETTINGS" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce]
"First"="touch $work/first"
"Second"="touch $work/second"

[HKEY_CURRENT_USER\\SOFTWARE\\{3F6C1D20-7A45-4B9E-8C12-5D0E9A7B2C64}\\CPL]
"left"=dword:00000064
REG

"$control" --run-once > "$work/out"
grep -qx "touch $work/first" "$work/out"
grep -qx "touch $work/second" "$work/out"
# The commands run detached; give them a moment to finish.
for _ in $(seq 100); do
    [ -e "$work/first" ] && [ -e "$work/second" ] && break
    sleep 0.1
done
[ -e "$work/first" ] && [ -e "$work/second" ]
! grep -q '"First"\|"Second"' "$ADSL_USER_SETTINGS"
grep -q '"left"=dword:00000064' "$ADSL_USER_SETTINGS"

# Nothing is left to run the second time.
"$control" --run-once > "$work/out2"
[ ! -s "$work/out2" ]
echo "run-once ok"
