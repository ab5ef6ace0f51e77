#!/usr/bin/env bash
# Whether `make install` builds and installs the Python package: prints the
# CMake flag (-DVESK_PYTHON=ON or OFF) and says on stderr which, and why.
#
#   scripts/python-module.sh [PYTHON]     PYTHON: /usr/bin/python3 by default
set -uo pipefail
python=${1:-/usr/bin/python3}
if [[ ! -x $python ]]; then
    echo "Python package: left out ($python not found; install python3-dev pybind11-dev)" >&2
    echo -DVESK_PYTHON=OFF
    exit 0
fi
headers=$("$python" -c 'import sysconfig, os; print(os.path.exists(os.path.join(sysconfig.get_paths()["include"], "Python.h")))' 2>/dev/null)
if [[ $headers != True ]]; then
    echo "Python package: left out (no Python.h for $python: install python3-dev)" >&2
    echo -DVESK_PYTHON=OFF
    exit 0
fi
found=
for dir in /usr/lib/cmake/pybind11 /usr/share/cmake/pybind11 /usr/local/lib/cmake/pybind11 \
    /usr/local/share/cmake/pybind11; do
    [[ -f $dir/pybind11Config.cmake ]] && found=$dir
done
if [[ -z $found ]] && "$python" -c 'import pybind11' 2>/dev/null; then
    found=$("$python" -c 'import pybind11; print(pybind11.get_cmake_dir())')
fi
if [[ -z $found ]]; then
    echo "Python package: left out (no pybind11: install pybind11-dev)" >&2
    echo -DVESK_PYTHON=OFF
    exit 0
fi
echo "Python package: built and installed for $python (pybind11 in $found)" >&2
echo "-DVESK_PYTHON=ON -DPython3_EXECUTABLE=$python -Dpybind11_DIR=$found"
