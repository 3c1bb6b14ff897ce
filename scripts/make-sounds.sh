#!/usr/bin/env bash
# Generates the wave folder of the front-desk program: the spoken Korean
# announcements (espeak-ng), the short melodies (sox) and the three sound lists
# melody.dat, out.dat and door.dat in CP949.
#
#   scripts/make-sounds.sh --rooms 101-120,201-205 [--out DIR]
#   scripts/make-sounds.sh --db /opt/innboard/data/innboard.gdb [--out DIR]
#
# With --db the room numbers are read from the room configuration (RConfig.Num)
# through isql-fb, so the installer runs this after configuring the rooms.
# --user and --password give the database account (default SYSDBA/masterkey, or
# ISC_USER/ISC_PASSWORD). Default output: assets/wave of this source tree.
# --rate 8000 halves the size of the set (default 16000 Hz).
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/assets/wave"
rooms_spec=""
db=""
db_user="${ISC_USER:-SYSDBA}"
db_password="${ISC_PASSWORD:-masterkey}"
rate=16000

usage() { sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }

while [ $# -gt 0 ]; do
  case "$1" in
    --rooms) rooms_spec="$2"; shift 2 ;;
    --db) db="$2"; shift 2 ;;
    --user) db_user="$2"; shift 2 ;;
    --password) db_password="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --rate) rate="$2"; shift 2 ;;
    -h|--help) usage 0 ;;
    *) echo "make-sounds: unknown argument $1" >&2; usage 2 ;;
  esac
done
if [ -z "$rooms_spec" ] && [ -z "$db" ]; then
  echo "make-sounds: give --rooms or --db" >&2
  usage 2
fi

# The generators are needed only here, not to build or run the program.
need=()
command -v espeak-ng >/dev/null || need+=(espeak-ng)
command -v sox >/dev/null || need+=(sox)
command -v iconv >/dev/null || need+=(libc-bin)
if [ -n "$db" ] && ! command -v isql-fb >/dev/null; then need+=(firebird3.0-utils); fi
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "make-sounds: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# Room numbers, one a line, in UTF-8.
room_numbers() {
  if [ -n "$db" ]; then
    # Text columns hold CP949 bytes; isql prints them as they are. (From a
    # file, not a pipe: isql's line editor drops bytes above 127 of its input.)
    printf 'SET HEADING OFF;\nSELECT TRIM(Num) FROM RConfig ORDER BY RIndex;\n' >"$work/rooms.sql"
    isql-fb -q -user "$db_user" -password "$db_password" -i "$work/rooms.sql" "$db" |
      iconv -f CP949 -t UTF-8 | sed 's/[[:space:]]*$//' | sed '/^$/d'
  else
    local part from to n
    IFS=',' read -ra parts <<<"$rooms_spec"
    for part in "${parts[@]}"; do
      if [[ "$part" =~ ^([0-9]+)-([0-9]+)$ ]]; then
        from="${BASH_REMATCH[1]}"; to="${BASH_REMATCH[2]}"
        for ((n = from; n <= to; n++)); do echo "$n"; done
      elif [ -n "$part" ]; then
        echo "$part"
      fi
    done
  fi
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# 16 kHz mono 16-bit PCM keeps speech clear and the files small. -D: no
# dither, so the same input always gives the same bytes.
FMT=(-D -r "$rate" -c 1 -b 16 -e signed-integer)

speak() { # speak FILE TEXT: Korean speech, silence trimmed, level evened
  local file="$1" text="$2"
  espeak-ng -v ko -s 150 -w "$work/raw.wav" "$text"
  sox "$work/raw.wav" "${FMT[@]}" "$work/speech.wav" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse gain -n -3
  cp "$work/speech.wav" "$file"
}

tone() { # tone FILE SECONDS HERTZ: one soft bell-like note
  sox -n "${FMT[@]}" "$1" synth "$2" sine "$3" fade q 0.01 "$2" 0.08 gain -9
}

melody() { # melody FILE SECONDS HZ [HZ ...]: the notes one after another
  local file="$1" len="$2"; shift 2
  local notes=() i=0 hz
  for hz in "$@"; do
    tone "$work/note$i.wav" "$len" "$hz"
    notes+=("$work/note$i.wav"); i=$((i + 1))
  done
  sox "${notes[@]}" "${FMT[@]}" "$file"
}

chimed() { # chimed FILE TEXT: a short two-note chime, then the speech
  local file="$1" text="$2"
  speak "$work/say.wav" "$text"
  sox "$work/chime.wav" "$work/say.wav" "${FMT[@]}" "$file"
}

melody "$work/chime.wav" 0.15 1319 1047
melody "$out/mel_out.wav" 0.18 784 659 523        # before a room's check-out message
melody "$out/mel_door.wav" 0.15 1047 1319 1568    # before a room's door message

chimed "$out/in_rest.wav" "대실입니다"
chimed "$out/in_sleep.wav" "숙박입니다"
chimed "$out/in_long.wav" "장기숙박입니다"
chimed "$out/morning.wav" "모닝콜 시간입니다"
chimed "$out/unpaid.wav" "후불 금액이 있습니다"
chimed "$out/car.wav" "차량이 있습니다"
chimed "$out/rest_over.wav" "대실 시간이 초과되었습니다"

{
  printf '1=in_rest.wav\r\n2=in_sleep.wav\r\n3=in_long.wav\r\n'
  printf '14=mel_out.wav\r\n24=mel_door.wav\r\n'
  printf '27=morning.wav\r\n28=unpaid.wav\r\n29=car.wav\r\n30=rest_over.wav\r\n'
} >"$work/melody.utf8"

# Per room: "<number>호 퇴실입니다" and "<number>호 문이 열렸습니다". A number that
# is not plain letters and digits gets a file name from its position.
: >"$work/out.utf8"
: >"$work/door.utf8"
rm -f "$out"/out_*.wav "$out"/door_*.wav
count=0
while IFS= read -r num; do
  count=$((count + 1))
  if [[ "$num" =~ ^[A-Za-z0-9]+$ ]]; then stem="$num"; else stem="room$count"; fi
  speak "$out/out_$stem.wav" "${num}호 퇴실입니다"
  speak "$out/door_$stem.wav" "${num}호 문이 열렸습니다"
  printf '%s=out_%s.wav\r\n' "$num" "$stem" >>"$work/out.utf8"
  printf '%s=door_%s.wav\r\n' "$num" "$stem" >>"$work/door.utf8"
done < <(room_numbers)

for list in melody out door; do
  iconv -f UTF-8 -t CP949 "$work/$list.utf8" >"$out/$list.dat"
done
echo "make-sounds: $count rooms, $(find "$out" -name '*.wav' | wc -l) sound files in $out"
