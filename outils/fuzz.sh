#!/usr/bin/env bash
# Fuzzes every file the library reads, each target for the given number of seconds (60 by
# default), with clang's libFuzzer under the address and undefined-behaviour sanitizers.
# A crash leaves its input in build/fuzz/crashes/<target>/; turn it into a regular test.
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-60}
outils/dependances.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" >/dev/null
echo "cible;exécutions;durée (s);plantages"
for cible in partie partie_scellee depart record; do
  travail=build/fuzz/corpus/$cible
  crashs=build/fuzz/crashes/$cible
  mkdir -p "$travail" "$crashs"
  journal=build/fuzz/$cible.log
  # The corpus grows in the build folder; the committed seeds stay as they are.
  (cd "$crashs" && ../../bin/fuzz_$cible -max_total_time="$duree" -print_final_stats=1 \
      "../../../../$travail" "../../../../fuzz/corpus/$cible" >"../../$cible.log" 2>&1) || true
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' || echo 0)
  plantages=$(find "$crashs" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  echo "$cible;$executions;$duree;$plantages"
done
