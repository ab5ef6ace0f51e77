#!/bin/sh
# The Python module's array calls beside the C++ batch kernels they run, per
# element, in paired, interleaved rounds on one core (python/kernel_rounds.py).
#
#   bench/python_rounds.sh [PYTHON_BUILD] [RELEASE_BUILD] [--cpu N] [--rounds R] [--sizes ...]
#
# PYTHON_BUILD (build-python) holds a Release build of the module
# (-DCMAKE_BUILD_TYPE=Release -DVESK_PYTHON=ON -DVESK_BENCH=OFF, target
# vesk_python), RELEASE_BUILD (build-rel) a Release build of bench_batch.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
python_build=${1:-build-python}
release_build=${2:-build-rel}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
PYTHONPATH="$python_build/python" exec /usr/bin/python3 "$here/python/kernel_rounds.py" \
    "$release_build/bench_batch" "$@"
