#!/usr/bin/env bash
# Creates the two database accounts of a business with remote clients, on the
# Firebird server that holds its database, and gives each only what it needs:
#   the front desk (INNBOARD_DESK): every table and generator, and the schema
#     changes of a program upgrade;
#   the clients (INNBOARD_CLIENT): every table but the operator accounts: they
#     read them (to check an operator's password) and keep the employee rows
#     of Emp, but cannot change an operator's ID or password hash; nobody
#     adds, removes or renumbers the four operator rows.
# Run it again after an upgrade that adds tables.
#
#   ISC_USER=SYSDBA ISC_PASSWORD=… scripts/db-accounts.sh [options] HOST[/PORT]:/path/innboard.gdb
#
# The server administrator (ISC_USER, ISC_PASSWORD) comes from the environment,
# never from the command line (which everybody on the computer can see).
#   --desk NAME, --client NAME            account names (INNBOARD_DESK, INNBOARD_CLIENT)
#   --desk-settings FILE                  write [database] user/password of the desk into FILE
#   --client-settings FILE                the same for the clients
# DESK_PASSWORD and CLIENT_PASSWORD set the passwords; without them new random
# ones are made (and printed only when no settings file takes them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/settings-file.sh"

desk=INNBOARD_DESK client=INNBOARD_CLIENT desk_settings= client_settings= database=
usage() { sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
    case $1 in
        --desk) desk=${2:?}; shift 2 ;;
        --client) client=${2:?}; shift 2 ;;
        --desk-settings) desk_settings=${2:?}; shift 2 ;;
        --client-settings) client_settings=${2:?}; shift 2 ;;
        -h|--help) usage ;;
        -*) echo "db-accounts: unknown option $1" >&2; usage ;;
        *) [ -z "$database" ] || usage; database=$1; shift ;;
    esac
done
[ -n "$database" ] || usage
case $database in *:*) ;; *) echo "db-accounts: $database names no server (HOST[/PORT]:/path)" >&2; exit 2 ;; esac
if [ -z "${ISC_USER:-}" ] || [ -z "${ISC_PASSWORD:-}" ]; then
    echo "db-accounts: set ISC_USER and ISC_PASSWORD to the server's administrator (SYSDBA)" >&2
    exit 2
fi
for name in "$desk" "$client"; do
    [[ $name =~ ^[A-Za-z][A-Za-z0-9_]{0,30}$ ]] || { echo "db-accounts: \"$name\" is not an account name" >&2; exit 2; }
done
new_password() { od -An -N18 -tx1 /dev/urandom | tr -d ' \n'; }
desk_password=${DESK_PASSWORD:-$(new_password)}
client_password=${CLIENT_PASSWORD:-$(new_password)}
for p in "$desk_password" "$client_password"; do
    [[ $p != *"'"* && ${#p} -ge 12 ]] || { echo "db-accounts: a password needs 12 characters or more and no quote" >&2; exit 2; }
done
desk=${desk^^} client=${client^^}

# Statements go in on standard input: no password is on a command line.
isql-fb -q -b "$database" <<SQL
create or alter user $desk password '$desk_password' using plugin Srp;
commit;
create or alter user $client password '$client_password' using plugin Srp;
commit;
set term ^;
execute block as
  declare n varchar(63);
begin
  for select trim(rdb\$relation_name) from rdb\$relations
      where coalesce(rdb\$system_flag, 0) = 0 and rdb\$view_blr is null into :n do
  begin
    execute statement 'grant all on "' || n || '" to user $desk';
    if (n <> 'EMP') then execute statement 'grant all on "' || n || '" to user $client';
  end
  for select trim(rdb\$generator_name) from rdb\$generators where coalesce(rdb\$system_flag, 0) = 0 into :n do
  begin
    execute statement 'grant usage on generator "' || n || '" to user $desk';
    execute statement 'grant usage on generator "' || n || '" to user $client';
  end
end^
set term ;^
commit;
-- The schema changes a program upgrade makes (new tables, columns, indexes, generators).
grant create table to user $desk;
grant alter any table to user $desk;
grant create generator to user $desk;
grant alter any generator to user $desk;
-- Operators are Emp rows 1 to 4; employees the rows after them.
grant select, insert, delete on Emp to user $client;
grant update (Name, Jumin, Tel, Hand, Addr, EMail, InDate, Etc) on Emp to user $client;
commit;
create or alter exception Operator_Rows_Fixed 'the four operator accounts are never added or removed';
commit;
set term ^;
create or alter trigger Emp_Operator_Rows for Emp before insert or update or delete position 10 as
begin
  if ((inserting and new.Seq < 5) or (deleting and old.Seq < 5) or
      (updating and new.Seq <> old.Seq and (new.Seq < 5 or old.Seq < 5))) then
    exception Operator_Rows_Fixed;
end^
set term ;^
grant usage on exception Operator_Rows_Fixed to trigger Emp_Operator_Rows;
commit;
SQL

said=
if [ -n "$desk_settings" ]; then
    settings_set "$desk_settings" database user "$desk"
    settings_set "$desk_settings" database password "$desk_password"
    echo "desk account $desk: written to $desk_settings"
else
    echo "desk account $desk, password $desk_password"; said=1
fi
if [ -n "$client_settings" ]; then
    settings_set "$client_settings" database user "$client"
    settings_set "$client_settings" database password "$client_password"
    echo "client account $client: written to $client_settings"
else
    echo "client account $client, password $client_password"; said=1
fi
[ -z "$said" ] || echo "put each into [database] user/password of the settings of that computer; it is not kept anywhere else"
