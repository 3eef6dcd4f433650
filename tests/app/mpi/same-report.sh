#!/usr/bin/env bash
# A simulate batch shared among four MPI processes gives the report one process gives.
# Arguments: the ironwake program, the ironwake-mpi program, mpirun.
set -euo pipefail
ironwake=$1 ironwake_mpi=$2 mpirun=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
args=(--seed 11 simulate --sessions 7 --matches 2 --jobs 2)
"$ironwake" "${args[@]}" --out "$scratch/one" >/dev/null 2>&1
# Root may start the processes here (containers), and four fit whatever the core count.
"$mpirun" --allow-run-as-root --oversubscribe -np 4 "$ironwake_mpi" "${args[@]}" --out "$scratch/four" >/dev/null \
  2>"$scratch/progress"
diff -r "$scratch/one" "$scratch/four"
# A report folder that cannot be written ends every process before the first session.
if "$mpirun" --allow-run-as-root --oversubscribe -np 4 "$ironwake_mpi" simulate --sessions 100000 \
  --out "$scratch/one/report.txt" >/dev/null 2>"$scratch/refused"; then
  echo "same-report: a batch with an unwritable report folder ran" >&2
  exit 1
fi
grep -q "cannot write the report to $scratch/one/report.txt" "$scratch/refused" || {
  cat "$scratch/refused" >&2
  exit 1
}
# The first process's progress counts every process's sessions.
grep -q '^7/7 sessions$' "$scratch/progress" || {
  echo "same-report: the progress does not reach 7/7 sessions:" >&2
  cat "$scratch/progress" >&2
  exit 1
}
