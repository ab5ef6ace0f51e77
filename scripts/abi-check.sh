#!/usr/bin/env bash
# The library's ABI against the last release, 1.2.0 (commit eb98af4 of this
# repository's history), both built here by the same compiler:
# - abidiff of the two shared libraries, with the public headers of each: an
#   incompatible change (a symbol gone, a changed type of the interface)
#   fails unless the SONAME changed too;
# - a program built against 1.2.0's headers and library (the example of
#   examples/) runs unchanged on the new library and prints what the new
#   build of the example prints.
#
#   scripts/abi-check.sh BUILD_DIR [WORK_DIR]
#
# BUILD_DIR holds the new library (engine/libvesk.so.1), built with -g.
# WORK_DIR keeps the old build between runs (default BUILD_DIR/abi-1.2.0).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: abi-check.sh BUILD_DIR [WORK_DIR]}" && pwd)
work=${2:-$build/abi-1.2.0}
release=eb98af4
new_lib=$build/engine/libvesk.so.1
[[ -e $new_lib ]] || { echo "abi-check: no $new_lib" >&2; exit 1; }
command -v abidiff >/dev/null || { echo "abi-check: needs abidiff (abigail-tools)" >&2; exit 1; }
git -C "$source_dir" cat-file -e "$release^{commit}" 2>/dev/null || {
    echo "abi-check: commit $release (1.2.0) is not in this clone's history" \
        "(git fetch --unshallow)" >&2
    exit 1
}

old=$work/source
if [[ ! -e $work/build/engine/libvesk.so.1 ]]; then
    rm -rf "$work"
    mkdir -p "$old"
    git -C "$source_dir" archive "$release" | tar -x -C "$old"
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$old" -B "$work/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVESK_TESTS=OFF -DVESK_BENCH=OFF -DVESK_PROGRAMS=OFF -DVESK_CONVERT=OFF -DVESK_PYTHON=OFF \
        >"$work/configure.log" 2>&1 || { tail -n 20 "$work/configure.log" >&2; exit 1; }
    cmake --build "$work/build" -j "${JOBS:-2}" --target vesk_shared >"$work/build.log" 2>&1 ||
        { tail -n 20 "$work/build.log" >&2; exit 1; }
fi
old_lib=$work/build/engine/libvesk.so.1
# 1.2.0 had no version nodes. abidiff pairs a function of a library without
# them with none of one with them, and so would see no change at all; so it
# compares 1.2.0's objects linked again with every export of theirs in
# VESK_1.2, as the new library keeps them. The program below runs the
# library as released.
versioned=$work/versioned/libvesk.so.1
if [[ ! -e $versioned ]]; then
    mkdir -p "$work/versioned"
    printf 'VESK_1.2 {\n  global:\n    _ZN4vesk*;\n  local:\n    *;\n};\n' >"$work/versioned/1.2.map"
    find "$work/build/engine/CMakeFiles/vesk_objects.dir" -name '*.o' | sort >"$work/versioned/objects"
    c++ -shared -o "$versioned" -Wl,-soname,libvesk.so.1 \
        -Wl,--version-script="$work/versioned/1.2.map" $(cat "$work/versioned/objects")
fi

soname() { objdump -p "$1" | awk '/SONAME/ {print $2}'; }
failures=0
if [[ $(soname "$old_lib") == "$(soname "$new_lib")" ]]; then
    # abidiff's status: bit 4 a change of what 1.2.0 had (added symbols are
    # not reported), bit 8 an incompatible one; both fail.
    set +e
    abidiff --no-added-syms --suppressions "$source_dir/abi/vesk.abignore" \
        --hd1 "$old/include" --hd1 "$work/build/include" \
        --hd2 "$source_dir/include" --hd2 "$build/include" \
        "$versioned" "$new_lib" >"$work/abidiff.txt" 2>&1
    status=$?
    set -e
    cat "$work/abidiff.txt"
    if ((status & 1)) || ((status & 2)); then
        echo "abi-check: abidiff could not compare (status $status)" >&2
        failures=$((failures + 1))
    elif ((status & 12)); then
        echo "abi-check: the ABI of $(soname "$new_lib") changed (above) without a new SONAME" >&2
        failures=$((failures + 1))
    fi
else
    echo "abi-check: SONAME $(soname "$old_lib") -> $(soname "$new_lib"): no comparison"
fi

# The old program, built once against 1.2.0, run on the new library.
c++ -std=c++20 -I"$old/include" -I"$work/build/include" "$old/examples/every_calendar.cpp" \
    -L"$work/build/engine" -lvesk -o "$work/every_calendar-1.2.0"
c++ -std=c++20 -I"$source_dir/include" -I"$build/include" "$source_dir/examples/every_calendar.cpp" \
    -L"$build/engine" -lvesk -o "$work/every_calendar-new"
for args in "2451545" "15 3 -43" "1 1 30000" "347998"; do
    # shellcheck disable=SC2086
    LD_LIBRARY_PATH=$build/engine "$work/every_calendar-new" $args >"$work/new.out" 2>&1 || true
    # shellcheck disable=SC2086
    LD_LIBRARY_PATH=$build/engine "$work/every_calendar-1.2.0" $args >"$work/old.out" 2>&1 || true
    if ! cmp -s "$work/new.out" "$work/old.out"; then
        echo "abi-check: the program of 1.2.0 on the new library differs for \"$args\":" >&2
        diff "$work/old.out" "$work/new.out" | head -n 10 >&2
        failures=$((failures + 1))
    fi
done
# It ran on the new library, not the old one.
LD_LIBRARY_PATH=$build/engine ldd "$work/every_calendar-1.2.0" | grep "$build/engine/libvesk.so.1" >/dev/null || {
    echo "abi-check: the program did not load the new library" >&2
    failures=$((failures + 1))
}
if ((failures)); then
    echo "abi-check: $failures problem(s)" >&2
    exit 1
fi
echo "abi-check: 1.2.0's ABI kept; its program runs on the new library"
