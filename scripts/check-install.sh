#!/usr/bin/env bash
# Checks an installed tree: the programs run, the manual pages, the library,
# its headers and package files are there, and a program builds against the
# library through pkg-config and through CMake's find_package.
#
#   scripts/check-install.sh DIR [ROOT]
#
# DIR is the installed prefix as it lies on disk (PREFIX, DESTDIR/PREFIX, or
# the usr folder of an unpacked package). With ROOT, every file below ROOT
# must lie below DIR: nothing went outside the prefix.
set -euo pipefail

dir=${1:?usage: check-install.sh DIR [ROOT]}
root=${2:-}
dir=$(cd "$dir" && pwd)
failures=0
fail() {
    echo "check-install: $*" >&2
    failures=$((failures + 1))
}

# need VAR PATTERN: VAR := the first file below dir that matches (the
# library folder may be lib, lib64 or lib/<multiarch>); a failure if none.
need() {
    local -n into=$1
    into=$(cd "$dir" && find . -path "./$2" \( -type f -o -type l \) | sort | head -n 1)
    if [[ -z $into ]]; then
        fail "missing: $2"
        return 0
    fi
    into=$dir/${into#./}
}

for program in vesk vesk-convert; do
    [[ -x $dir/bin/$program ]] || fail "missing or not executable: bin/$program"
    if command -v file >/dev/null; then
        file -L "$dir/bin/$program" | grep -q 'ELF' || fail "bin/$program is not an ELF program"
    fi
    need page "share/man/man1/$program.1*"
done
need header "include/vesk/vesk.h"
need static "lib*/libvesk.a"
need shared "lib*/libvesk.so.[0-9]*"
need pc "lib*/pkgconfig/vesk.pc"
need config "lib*/cmake/vesk/vesk-config.cmake"
if [[ -n $shared ]] && command -v file >/dev/null; then
    file -L "$shared" | grep -q 'shared object' || fail "$shared is not a shared library"
fi

# The programs, from where they were installed.
first=$("$dir/bin/vesk-convert" 2451545 | head -n 1) || fail "vesk-convert 2451545 failed"
[[ $first == "Saturday, Julian Day Number 2451545" ]] ||
    fail "vesk-convert 2451545 printed \"$first\""
version=$("$dir/bin/vesk" --version) || fail "vesk --version failed"
[[ $version == "vesk "* ]] || fail "vesk --version printed \"$version\""

if [[ -n $root ]]; then
    root=$(cd "$root" && pwd)
    outside=$(find "$root" \( -type f -o -type l \) ! -path "$dir/*" | head -n 5)
    [[ -z $outside ]] || fail "files outside $dir: $outside"
fi

# A program of a user of the library, built both ways.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/use.cpp" <<'EOF'
#include <vesk/vesk.h>

#include <iostream>

int main() {
    std::cout << vesk::calendar_name(vesk::Calendar::gregorian) << '\n';
}
EOF
expect_gregorian() {  # how, command...
    local how=$1 out
    shift
    out=$("$@" 2>&1) || { fail "$how: the program failed: $out"; return; }
    [[ $out == Gregorian ]] || fail "$how: the program printed \"$out\""
}
if [[ -n $pc ]] && command -v pkg-config >/dev/null; then
    pcdir=$(dirname "$pc")
    if flags=$(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs vesk) &&
        ${CXX:-c++} -std=c++20 "$work/use.cpp" -o "$work/use-pc" $flags 2>"$work/pc.log"; then
        expect_gregorian pkg-config env LD_LIBRARY_PATH="$(dirname "$shared")" "$work/use-pc"
    else
        fail "pkg-config build failed: $(cat "$work/pc.log")"
    fi
fi
if [[ -n $config ]]; then
    cat >"$work/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.21)
project(use_vesk LANGUAGES CXX)
find_package(vesk 1 CONFIG REQUIRED)
add_executable(use use.cpp)
target_link_libraries(use PRIVATE vesk::vesk)
EOF
    if cmake -S "$work" -B "$work/build" -DCMAKE_PREFIX_PATH="$dir" -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF \
        >"$work/cmake.log" 2>&1 && cmake --build "$work/build" >>"$work/cmake.log" 2>&1; then
        expect_gregorian find_package "$work/build/use"
    else
        fail "find_package build failed: $(tail -n 20 "$work/cmake.log")"
    fi
fi

if ((failures)); then
    echo "check-install: $failures problem(s) in $dir" >&2
    exit 1
fi
echo "check-install: $dir is complete"
