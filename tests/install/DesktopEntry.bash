# Reading a desktop entry as the desktop does, for the installation tests (sourced).

# desktop_key FILE KEY: the value of KEY in the [Desktop Entry] group, its escapes (\s \n \t \r
# \\) undone; fails when the key is missing.
desktop_key() {
    local line value
    line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{/^'"$2"'=/p}' "$1" | head -n 1)
    [ -n "$line" ] || return 1
    value=${line#*=}
    local out= c
    while [ -n "$value" ]; do
        c=${value:0:1}
        value=${value:1}
        if [ "$c" = '\' ]; then
            case ${value:0:1} in
                s) out+=' ' ;;
                n) out+=$'\n' ;;
                t) out+=$'\t' ;;
                r) out+=$'\r' ;;
                *) out+=${value:0:1} ;;
            esac
            value=${value:1}
        else
            out+=$c
        fi
    done
    printf '%s' "$out"
}

# exec_program EXEC: the program that an Exec= value names, its quoting undone.
exec_program() {
    local value=$1 out= c
    if [ "${value:0:1}" != '"' ]; then
        printf '%s' "${value%% *}"
        return
    fi
    value=${value:1}
    while [ -n "$value" ]; do
        c=${value:0:1}
        value=${value:1}
        if [ "$c" = '\' ]; then
            out+=${value:0:1}
            value=${value:1}
        elif [ "$c" = '"' ]; then
            break
        else
            out+=$c
        fi
    done
    printf '%s' "${out//%%/%}"
}

# fail MESSAGE: says what is wrong and ends the test.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect WHAT ACTUAL EXPECTED
expect() {
    [ "$2" = "$3" ] || fail "$1 is '$2', expected '$3'"
    echo "ok: $1 is '$3'"
}
