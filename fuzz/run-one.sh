#!/usr/bin/env bash
# Runs one fuzzer for a fixed time on a scratch corpus seeded from the kept
# seeds; any finding fails and is left in the scratch folder.
set -euo pipefail
target="$1" work="$2" seconds="$3"; shift 3
mkdir -p "$work/corpus" "$work/findings"
dirs=()
for d in "$@"; do [ -d "$d" ] && dirs+=("$d"); done
exec "$target" -max_total_time="$seconds" -max_len="${FUZZ_MAX_LEN:-65536}" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" "${dirs[@]}"
