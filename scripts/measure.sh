# Sourced by the scripts that measure the client: a stand-in service started on free ports,
# bounded waits, the end of every process the script started (its client in CLIENT_PID, its
# stand-ins in SERVICE_PIDS) and never of any other, and the summary of a figure's samples.
SERVICE_PIDS=()
CLIENT_PID=""

qel_fail() {
    echo "FAIL: $1" >&2
    exit 1
}

# Whether the process runs (one that ended and waits to be reaped does not).
qel_running() {
    local state
    state=$(sed -E 's/^[0-9]+ \(.*\) (.).*/\1/' "/proc/$1/stat" 2>/dev/null) && [ -n "$state" ] &&
        [ "$state" != Z ]
}

# qel_wait_for TENTHS COMMAND [ARG...]: whether the command succeeded within the tenths of a
# second given.
qel_wait_for() {
    local _
    for _ in $(seq "$1"); do
        "${@:2}" && return 0
        sleep 0.1
    done
    "${@:2}"
}

qel_gone() {
    ! qel_running "$1"
}

# Whether the process ended within the given tenths of a second.
qel_ended() {
    qel_wait_for "$2" qel_gone "$1"
}

# Ends a process of ours: TERM, then KILL if it still runs 15 s later.
qel_stop() {
    kill "$1" 2>/dev/null || return 0
    qel_ended "$1" 150 || kill -KILL "$1" 2>/dev/null || true
}

# Ends the client and the stand-ins, whatever already ended.
qel_stop_all() {
    local pid
    if [ -n "$CLIENT_PID" ]; then
        qel_stop "$CLIENT_PID"
        wait "$CLIENT_PID" 2>/dev/null || true
    fi
    for pid in "${SERVICE_PIDS[@]}"; do qel_stop "$pid"; done
}

# qel_start_service BUILD [OPTION...]: starts BUILD's stand-in web service with the options
# given; its addresses go to API_URL and RES_URL, its process to the last of SERVICE_PIDS.
qel_start_service() {
    local build="$1" out pid api_port res_port
    shift
    exec {out}< <("$build/bin/sandbox-service" --api-port 0 --res-port 0 --socks-port 0 "$@" &
                  echo "pid $!"; wait)
    read -r _ pid <&"$out"
    SERVICE_PIDS+=("$pid")
    read -r -t 30 api_port res_port _ <&"$out" || qel_fail "the stand-in web service $* did not start"
    API_URL="http://127.0.0.1:$api_port" RES_URL="http://127.0.0.1:$res_port"
}

# "median (min-max)" of the numbers given.
qel_summary() {
    printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {printf "%s (%s-%s)", v[int((NR + 1) / 2)], v[1], v[NR]}'
}
