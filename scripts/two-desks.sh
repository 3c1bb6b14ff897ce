#!/usr/bin/env bash
# Two desks on one computer, for trying remote client mode without a second
# computer: a private Firebird server on loopback (its own configuration,
# security database and SYSDBA password; the system's server is not touched),
# the two database accounts, the business database with a sample board, the
# relay, and separate settings for the front desk and the client. Prints the
# commands that start the front desk and a client.
#
#   scripts/two-desks.sh [--dir DIR] [--port N] [--relay-port N] [--build DIR]
#   scripts/two-desks.sh --stop [--dir DIR]
#
#   --dir DIR         where everything goes (/tmp/innboard-two-desks); must not exist yet
#   --port N          the Firebird server's port (3060)
#   --relay-port N    the relay's port (3061)
#   --build DIR       the built programs (the build folder beside this script)
#   --stop            stops the relay and the server that a set-up in DIR started
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/settings-file.sh"

dir=/tmp/innboard-two-desks port=3060 relay_port=3061 build="$here/../build" stop=
usage() { sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
    case $1 in
        --dir) dir=${2:?}; shift 2 ;;
        --port) port=${2:?}; shift 2 ;;
        --relay-port) relay_port=${2:?}; shift 2 ;;
        --build) build=${2:?}; shift 2 ;;
        --stop) stop=1; shift ;;
        *) usage ;;
    esac
done
mkdir -p "$(dirname "$dir")"
dir=$(cd "$(dirname "$dir")" && pwd)/$(basename "$dir")

stop_pid() { # FILE NAME
    [ -f "$1" ] || return 0
    local pid; pid=$(cat "$1")
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        echo "stopped the $2 (process $pid)"
    fi
    rm -f "$1"
}
if [ -n "$stop" ]; then
    stop_pid "$dir/relay.pid" relay
    stop_pid "$dir/server/firebird.pid" "Firebird server"
    exit 0
fi

build=$(cd "$build" && pwd)
for program in innboard innboard-relay innboard-createdb; do
    [ -x "$build/$program" ] || { echo "two-desks: $build/$program is missing: build first (cmake --build build)" >&2; exit 1; }
done
[ ! -e "$dir" ] || { echo "two-desks: $dir exists already; stop it (--stop) and remove it, or take another --dir" >&2; exit 1; }
for p in "$port" "$relay_port"; do
    [[ $p =~ ^[0-9]+$ && $p -gt 0 && $p -lt 65536 ]] || { echo "two-desks: \"$p\" is not a port" >&2; exit 2; }
    if (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
        echo "two-desks: port $p is taken on this computer; choose another (--port, --relay-port)" >&2; exit 1
    fi
done
secret() { od -An -N18 -tx1 /dev/urandom | tr -d ' \n'; }
umask 077

# 1. The private server: a copy of the system's security database with a SYSDBA password of its own.
system_root=/usr/lib/x86_64-linux-gnu/firebird/3.0
server="$dir/server"
mkdir -p "$server"
cp /var/lib/firebird/3.0/system/security3.fdb "$server/"
cp -r "$system_root/intl" "$server/"   # a real copy: through a link the server finds no character sets
cp "$system_root/firebird.msg" "$server/" 2>/dev/null || true
cat > "$server/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $server/security3.fdb
WireCrypt = Required
CONF
sysdba_password=$(secret) desk_password=$(secret) client_password=$(secret)
printf '%s\n' "$sysdba_password" > "$server/sysdba-password"
FIREBIRD="$server" FIREBIRD_LOCK="$server" isql-fb -q -b -user SYSDBA "$server/security3.fdb" <<SQL
create or alter user SYSDBA password '$sysdba_password' using plugin Srp;
create or alter user INNBOARD_DESK password '$desk_password' using plugin Srp;
create or alter user INNBOARD_CLIENT password '$client_password' using plugin Srp;
commit;
SQL

# 2. Settings: the desk's and the relay's (one folder: they meet on its local socket), and the client's.
desk_conf="$dir/desk-config/innboard/innboard.conf"
client_conf="$dir/client-config/innboard/innboard.conf"
relay_key=$(secret)
settings_set "$desk_conf" database host "127.0.0.1/$port"
settings_set "$desk_conf" database user INNBOARD_DESK
settings_set "$desk_conf" database password "$desk_password"
settings_set "$desk_conf" system lockdown false
settings_set "$desk_conf" system restartCommand true
settings_set "$desk_conf" relay key "$relay_key"
settings_set "$desk_conf" relay listen 127.0.0.1
settings_set "$desk_conf" relay port "$relay_port"
settings_set "$client_conf" database user INNBOARD_CLIENT
settings_set "$client_conf" database password "$client_password"
settings_set "$client_conf" remote noticePort "$relay_port"
settings_set "$client_conf" remote programDir "$dir/desk/"
settings_set "$client_conf" relay key "$relay_key"

# 3. The front desk's program folder: its database is data/innboard.gdb beside the program.
mkdir -p "$dir/desk/data"
cp "$build/innboard" "$dir/desk/"
for assets in images wave; do [ -d "$build/$assets" ] && cp -r "$build/$assets" "$dir/desk/"; done
# Made by the desk account, which so owns it (and may back it up and upgrade it).
XDG_CONFIG_HOME="$dir/desk-config" "$build/innboard-createdb" --demo "$dir/desk/data/innboard.gdb" >/dev/null

# 4. The server, in the background; it listens within a moment.
FIREBIRD="$server" FIREBIRD_LOCK="$server" nohup /usr/sbin/firebird < /dev/null > "$server/firebird.log" 2>&1 &
echo $! > "$server/firebird.pid"
for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
(exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "two-desks: the server did not start; see $server/firebird.log" >&2; exit 1; }

# 5. What each account may do (the clients may not touch the operators' passwords).
ISC_USER=SYSDBA ISC_PASSWORD="$sysdba_password" DESK_PASSWORD="$desk_password" CLIENT_PASSWORD="$client_password" \
    "$here/db-accounts.sh" "127.0.0.1/$port:$dir/desk/data/innboard.gdb" >/dev/null

# 6. The relay, with the desk's settings.
XDG_CONFIG_HOME="$dir/desk-config" nohup "$build/innboard-relay" < /dev/null > "$dir/relay.log" 2>&1 &
echo $! > "$dir/relay.pid"
for _ in $(seq 50); do grep -q "clients on" "$dir/relay.log" && break; sleep 0.1; done
grep -q "clients on" "$dir/relay.log" || { echo "two-desks: the relay did not start; see $dir/relay.log" >&2; exit 1; }

cat <<TEXT
Two desks are set up in $dir:
  server   127.0.0.1/$port (SYSDBA's password: $server/sysdba-password), log $server/firebird.log
  database $dir/desk/data/innboard.gdb (20 sample rooms, signals 129 to 148)
  relay    127.0.0.1 port $relay_port, log $dir/relay.log
  settings front desk and relay: $desk_conf
           client: $client_conf

The room controllers (leave it running; it prints a path such as /dev/pts/3):
  $build/innboard-controller --pty --wait
  then put that path into the desk's settings: [serial] COM1=/dev/pts/3

The front desk:
  XDG_CONFIG_HOME=$dir/desk-config $dir/desk/innboard

A client (type the address 127.0.0.1/$port in the splash, no ID):
  XDG_CONFIG_HOME=$dir/client-config $build/innboard client

Stop the relay and the server:
  $here/two-desks.sh --stop --dir $dir
TEXT
