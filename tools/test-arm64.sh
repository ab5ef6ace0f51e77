#!/usr/bin/env bash
# The calendars on a machine without the 80-bit extended real: cross-builds
# the library and vesk-convert for arm64 (statically, with Debian's
# g++-aarch64-linux-gnu), converts every day of the range in all 27 variants
# under qemu-user, and compares the output byte for byte with the same
# conversion by an x86-64 build. Installs the cross compiler and qemu-user
# when missing.
#   tools/test-arm64.sh [FIRST LAST]      days to convert, 0 9999999 by default
# Environment: ARM64_BUILD (the build folder, build-arm64), JOBS (parallel
# conversions, all cores). Exit status 0 when the outputs agree, 1 when not
# or on a failure, 77 when the tools cannot be had here.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ARM64_BUILD:-$root/build-arm64}
jobs=${JOBS:-$(nproc)}
first=${1:-0}
last=${2:-9999999}
if ! [[ $first =~ ^[0-9]+$ && $last =~ ^[0-9]+$ ]] || ((first > last)); then
    echo "usage: $0 [FIRST LAST]" >&2
    exit 1
fi

find_qemu() {
    command -v qemu-aarch64 || command -v qemu-aarch64-static || true
}

install_packages() {  # packages...
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || return 1
        sudo=sudo
    fi
    command -v apt-get >/dev/null || return 1
    $sudo apt-get update &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$@"
}

if ! command -v aarch64-linux-gnu-g++ >/dev/null; then
    install_packages g++-aarch64-linux-gnu ||
        { echo "test-arm64: cannot install g++-aarch64-linux-gnu: skipped"; exit 77; }
fi
if [ -z "$(find_qemu)" ]; then
    install_packages qemu-user || install_packages qemu-user-static ||
        { echo "test-arm64: cannot install qemu-user: skipped"; exit 77; }
fi
qemu=$(find_qemu)
[ -n "$qemu" ] || { echo "test-arm64: no qemu-aarch64: skipped"; exit 77; }

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# The top CMakeLists.txt may build vesk-convert without the full-screen
# program (which needs ncurses, here for arm64 too); otherwise it is
# compiled here against the libraries.
has_convert_switch=false
grep -q 'VESK_CONVERT' "$root/CMakeLists.txt" && has_convert_switch=true

build_convert() {  # folder, extra cmake arguments...
    local dir=$1
    shift
    local args=(-DCMAKE_BUILD_TYPE=Release -DVESK_TESTS=OFF -DVESK_BENCH=OFF -DVESK_PROGRAMS=OFF
                -DVESK_INSTALL=OFF)
    $has_convert_switch && args+=(-DVESK_CONVERT=ON)
    cmake -S "$root" -B "$dir" "${generator[@]}" "${args[@]}" "$@" >"$dir.configure.log" 2>&1 ||
        { cat "$dir.configure.log"; return 1; }
    if $has_convert_switch; then
        cmake --build "$dir" -j "$jobs" --target vesk-convert
        return
    fi
    cmake --build "$dir" -j "$jobs" --target vesk_static vesk_console vesk_present
    local cxx flags
    cxx=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$dir"/CMakeFiles/*/CMakeCXXCompiler.cmake)
    flags=$(sed -n 's/^CMAKE_EXE_LINKER_FLAGS:[A-Z]*=//p' "$dir/CMakeCache.txt")
    # shellcheck disable=SC2086  # the linker flags are a list
    "$cxx" -std=c++20 -O2 -Wall -Wextra -ffp-contract=off -fno-fast-math -I"$root" \
        -I"$root/include" "$root"/tools/vesk_convert/*.cpp "$dir/present/libvesk_present.a" \
        "$dir/console/libvesk_console.a" "$dir/engine/libvesk.a" $flags -o "$dir/vesk-convert"
}

mkdir -p "$build"
echo "== building for x86-64 and, crossed, for arm64"
build_convert "$build/x86-64"
build_convert "$build/aarch64" -DCMAKE_TOOLCHAIN_FILE="$root/tools/aarch64-linux-gnu.cmake"
file "$build/aarch64/vesk-convert" 2>/dev/null || true

# The range in pieces converted side by side, each piece hashed on its own.
pieces=$((jobs * 2))
span=$(((last - first + pieces) / pieces))
hashes="$build/hashes"
rm -rf "$hashes"
mkdir -p "$hashes"

convert_all() {  # name, command prefix...
    local name=$1
    shift
    local start=$SECONDS running=0 i=0 a b
    for ((a = first; a <= last; a += span, i++)); do
        b=$((a + span - 1 < last ? a + span - 1 : last))
        (
            set -o pipefail
            "$@" --range "$a" "$b" --all-variants --format csv | sha256sum >"$hashes/$name.$i" ||
                echo "failed" >"$hashes/$name.$i"
        ) &
        if ((++running >= jobs)); then
            wait -n
            ((running--))
        fi
    done
    wait
    echo "== $name: days $first to $last converted in $((SECONDS - start)) s"
}

convert_all x86-64 "$build/x86-64/vesk-convert"
convert_all arm64 "$qemu" "$build/aarch64/vesk-convert"

# The first 10000 days of a piece whose outputs differ, shown as a diff.
show_difference() {  # first, last
    local s e
    for ((s = $1; s <= $2; s += 10000)); do
        e=$((s + 9999 < $2 ? s + 9999 : $2))
        if ! cmp -s <("$build/x86-64/vesk-convert" --range "$s" "$e" --all-variants --format csv) \
            <("$qemu" "$build/aarch64/vesk-convert" --range "$s" "$e" --all-variants --format csv); then
            echo "test-arm64: days $s to $e differ; the first differing lines:"
            diff <("$build/x86-64/vesk-convert" --range "$s" "$e" --all-variants --format csv) \
                <("$qemu" "$build/aarch64/vesk-convert" --range "$s" "$e" --all-variants \
                    --format csv) | head -6 || true
            return
        fi
    done
}

status=0
for f in "$hashes"/x86-64.*; do
    piece=${f##*.}
    if [ "$(cat "$f")" = failed ] || [ "$(cat "$hashes/arm64.$piece")" = failed ]; then
        echo "test-arm64: a conversion of piece $piece failed"
        status=1
    elif ! cmp -s "$f" "$hashes/arm64.$piece"; then
        a=$((first + piece * span))
        show_difference "$a" $((a + span - 1 < last ? a + span - 1 : last))
        status=1
        break
    fi
done
if ((status == 0)); then
    echo "test-arm64: arm64 and x86-64 agree byte for byte on days $first to $last," \
        "all variants ($(cat "$hashes"/x86-64.* | sha256sum | cut -c1-16))"
fi
exit $status
