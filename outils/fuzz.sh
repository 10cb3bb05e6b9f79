#!/usr/bin/env bash
# Fuzzes every file the library reads, each target for the given number of seconds (60 by
# default), with clang's libFuzzer under the address and undefined-behaviour sanitizers.
# A crash leaves its input in build/fuzz/crashes/<target>/; turn it into a regular test.
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-60}
outils/dependances.sh
# libFuzzer comes with clang, which the game itself does not need.
if ! command -v clang++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends clang
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" >/dev/null
racine=$(pwd)
echo "cible;exécutions;durée (s);plantages"
for cible in partie partie_scellee depart record; do
  travail=$racine/build/fuzz/corpus/$cible
  crashs=$racine/build/fuzz/crashes/$cible
  dossier=$racine/build/fuzz/dossier/$cible
  journal=$racine/build/fuzz/$cible.log
  mkdir -p "$travail" "$crashs" "$dossier"
  # A game folder of its own (the years played write the record there); the corpus grows in
  # the build folder and the committed seeds stay as they are.
  (cd "$dossier" && "$racine/build/fuzz/bin/fuzz_$cible" -max_total_time="$duree" -print_final_stats=1 \
      -artifact_prefix="$crashs/" "$travail" "$racine/fuzz/corpus/$cible" >"$journal" 2>&1) || true
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' || echo 0)
  plantages=$(find "$crashs" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  echo "$cible;$executions;$duree;$plantages"
done
