#!/usr/bin/env bash
# `trevolo rules` end to end: one JSON line per good call, status 2 and one line on bad input.
set -u
trevolo="$1"
failures=0

expect_out() {  # expected-output args...
    local want="$1"
    shift
    local got
    got=$("$trevolo" "$@" 2>&1)
    local status=$?
    if [[ $status -ne 0 || "$got" != "$want" ]]; then
        echo "FAIL: trevolo $* -> status $status, '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

expect_refused() {  # args...
    local err
    err=$("$trevolo" "$@" 2>&1 >/dev/null)
    local status=$?
    if [[ $status -ne 2 || $(printf '%s\n' "$err" | wc -l) -ne 1 || -z "$err" ]]; then
        echo "FAIL: trevolo $* -> status $status, stderr '$err', expected status 2 and one line"
        failures=$((failures + 1))
    fi
}

expect_out '{"points":30,"cards":[{"code":12,"valoreOrd":-1,"mySemeOrder":-1,"isJollyTris":false},{"code":13,"valoreOrd":-1,"mySemeOrder":-1,"isJollyTris":false},{"code":53,"valoreOrd":14,"mySemeOrder":0,"isJollyTris":false}]}' \
    rules judge 12 13 53
expect_out '{"melds":[[4,5,6],[7,8,9]],"points":39}' rules split --opened 9 4 7 5 8 6
expect_out '{"melds":[],"points":0}' rules split 9 4 7 5 8 6
expect_out '{"melds":[[7,8,9,10],[15,28,41]],"points":40,"left":[]}' rules auto 7 8 9 10 15 28 41 26
expect_out '{"index":2,"code":31}' rules discard 29 16 31 13
expect_out '{"index":2,"code":2}' rules discard 7 61 2 --keep 7

expect_refused rules judge 12 0 13
expect_refused rules split 12 109
expect_refused rules auto 12 12 13
expect_refused rules discard
expect_refused rules split
expect_refused rules judge x
expect_refused rules
expect_refused rules split $(seq 1 65)
# Past the search's bound, refused at once rather than running for minutes.
expect_refused rules split $(seq 1 23)
expect_refused rules auto --opened $(seq 1 40)
expect_out '{"melds":[[1,2,3],[14,15,16],[4,5,6],[17,18,19],[7,8,9],[20,21,22],[10,11,12,13]],"points":130}' rules split $(seq 1 22)

exit $((failures > 0))
