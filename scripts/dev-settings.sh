#!/usr/bin/env bash
# On a machine that has no innboard settings yet (a developer's or a
# newcomer's), `make run` must not lock the keyboard or restart the computer
# when the program is closed: write lock-down off and a harmless restart
# command. An installed front desk has its settings file already and is left alone.
set -eu
conf="${XDG_CONFIG_HOME:-$HOME/.config}/innboard/innboard.conf"
[ -f "$conf" ] && exit 0
mkdir -p "$(dirname "$conf")"
cat > "$conf" <<'CONF'
[system]
lockdown=false
restartCommand=true
CONF
chmod 600 "$conf"
echo "wrote development settings to $conf (lockdown off, no restart on close)"
