# Sourced by the set-up scripts: writes one value into a per-computer settings
# file (INI, as the program reads it), keeping everything else in it; the file
# stays readable by its owner only, as it may hold the database password.
# settings_set FILE SECTION KEY VALUE
settings_set() {
    local file=$1 section=$2 key=$3 value=$4 tmp
    mkdir -p "$(dirname "$file")"
    [ -f "$file" ] || : > "$file"
    chmod 600 "$file"
    tmp=$(mktemp "$file.XXXXXX")
    # ENVIRON, not -v: awk would read backslashes in the value as escapes.
    S="[$section]" K="$key" V="$value" awk '
        function put() { print ENVIRON["K"] "=" ENVIRON["V"]; done = 1 }
        $0 == ENVIRON["S"] { print; inside = 1; next }
        /^\[/ { if (inside && !done) put(); inside = 0 }
        inside && index($0, ENVIRON["K"] "=") == 1 { if (!done) put(); next }
        { print }
        END { if (!done) { if (!inside) print ENVIRON["S"]; put() } }' "$file" > "$tmp"
    chmod 600 "$tmp"
    mv "$tmp" "$file"
}
