# Shared by the script tests: `fail` counts a failure; `check_messages PROGRAM [CHECK]` runs PROGRAM with each
# row of `cases` ("name|arguments|exit status|start of the message") and compares what it says on stderr.
# CHECK, when given, is a command run after each row (with the row's name) for what the row must not leave.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

check_messages() {
  local program="$1" check="${2:-}" c name args status message err got
  for c in "${cases[@]}"; do
    IFS='|' read -r name args status message <<<"$c"
    # shellcheck disable=SC2086
    err="$("$program" $args 2>&1 >/dev/null)"
    got=$?
    [ "$got" -eq "$status" ] || fail "$name: exit status $got, not $status"
    [[ "$err" == "$message"* ]] || fail "$name: said \"$err\""
    [ -z "$check" ] || "$check" "$name"
  done
}
