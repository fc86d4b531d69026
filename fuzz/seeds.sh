#!/usr/bin/env bash
# Writes the seed corpus into $1: one input per wing folder (the example, every fixture and the
# fuzz regression cases), its airfoil names all turned into the one airfoil file of the input.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
mkdir -p "$out"
for w in "$root"/examples/wing "$root"/tests/fixtures/*; do
  [ -f "$w/zephyrcanopus.txt" ] || continue
  af=$(ls "$w"/*.txt | grep -v '/zephyrcanopus.txt$' | head -1 || true)
  {
    sed -E 's/[A-Za-z0-9_.-]+\.txt/af.txt/g' "$w/zephyrcanopus.txt"
    printf '\n#airfoil#\n'
    [ -n "$af" ] && cat "$af"
  } > "$out/$(basename "$w").in"
  # Each airfoil of the wing once more as the input's airfoil.
  for a in "$w"/*.txt; do
    [ "$a" = "$w/zephyrcanopus.txt" ] || [ "$a" = "$af" ] && continue
    { sed -E 's/[A-Za-z0-9_.-]+\.txt/af.txt/g' "$w/zephyrcanopus.txt"; printf '\n#airfoil#\n'; cat "$a"; } \
      > "$out/$(basename "$w")-$(basename "$a" .txt).in"
  done
done
if [ -d "$root/tests/fuzz/cases" ]; then cp "$root"/tests/fuzz/cases/*.in "$out"/ 2>/dev/null || true; fi
