#!/usr/bin/env bash
# The calendars on a machine without the 80-bit extended real: cross-builds
# the library and vesk-convert for arm64 (statically, with Debian's
# g++-aarch64-linux-gnu), converts every day of the range in all 27 variants
# under qemu-user, and compares the output byte for byte with the same
# conversion by an x86-64 build. Then the probe of tests/batch/arch_probe.cpp,
# built for both, compares what vesk-convert's day to date does not reach:
# date to day on a grid of fields, the Western regions, and the batch
# kernels both ways (NEON on arm64, the widest set on x86-64). Every output's
# lines are counted, so that two empty or cut outputs cannot agree. Installs
# the cross compiler and qemu-user when missing.
#   tools/test-arm64.sh [FIRST LAST]      days to convert, 0 9999999 by default
# Environment: ARM64_BUILD (the build folder, build-arm64), JOBS (parallel
# conversions, all cores), ARM64_PROBE_STEP and ARM64_WESTERN_STEP (the
# probe takes every STEP-th day of the range, 3 and 31 by default). Exit
# status 0 when the outputs agree, 1 when not or on a failure, 77 when the
# tools cannot be had here.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ARM64_BUILD:-$root/build-arm64}
jobs=${JOBS:-$(nproc)}
first=${1:-0}
last=${2:-9999999}
probe_step=${ARM64_PROBE_STEP:-3}
western_step=${ARM64_WESTERN_STEP:-31}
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

# The probe, against the library of a build folder, with its compiler.
build_probe() {  # folder
    local dir=$1 cxx flags
    cxx=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$dir"/CMakeFiles/*/CMakeCXXCompiler.cmake)
    flags=$(sed -n 's/^CMAKE_EXE_LINKER_FLAGS:[A-Z]*=//p' "$dir/CMakeCache.txt")
    cmake --build "$dir" -j "$jobs" --target vesk_static
    # shellcheck disable=SC2086  # the linker flags are a list
    "$cxx" -std=c++20 -O2 -Wall -Wextra -Werror -I"$root" -I"$root/include" -I"$dir/include" \
        "$root/tests/batch/arch_probe.cpp" "$dir/engine/libvesk.a" $flags -o "$dir/arch_probe"
}

mkdir -p "$build"
echo "== building for x86-64 and, crossed, for arm64"
build_convert "$build/x86-64"
build_convert "$build/aarch64" -DCMAKE_TOOLCHAIN_FILE="$root/tools/aarch64-linux-gnu.cmake"
build_probe "$build/x86-64"
build_probe "$build/aarch64"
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
            "$@" --range "$a" "$b" --all-variants --format csv |
                awk -v count="$hashes/$name.$i.lines" '{ print } END { print NR > count }' |
                sha256sum >"$hashes/$name.$i" || echo "failed" >"$hashes/$name.$i"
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
for f in "$hashes"/x86-64.*[0-9]; do
    piece=${f##*.}
    a=$((first + piece * span))
    b=$((a + span - 1 < last ? a + span - 1 : last))
    if [ "$(cat "$f")" = failed ] || [ "$(cat "$hashes/arm64.$piece")" = failed ]; then
        echo "test-arm64: a conversion of piece $piece failed"
        status=1
    elif [ "$(cat "$hashes/x86-64.$piece.lines")" != $((b - a + 2)) ] ||
        [ "$(cat "$hashes/arm64.$piece.lines")" != $((b - a + 2)) ]; then
        echo "test-arm64: piece $piece has $(cat "$hashes/x86-64.$piece.lines") lines on x86-64," \
            "$(cat "$hashes/arm64.$piece.lines") on arm64, not a header and $((b - a + 1)) days"
        status=1
    elif ! cmp -s "$f" "$hashes/arm64.$piece"; then
        show_difference "$a" "$b"
        status=1
        break
    fi
done
if ((status == 0)); then
    echo "test-arm64: arm64 and x86-64 agree byte for byte on days $first to $last," \
        "all variants ($(cat "$hashes"/x86-64.*[0-9] | sha256sum | cut -c1-16))"
fi

# The probe: its outputs whole (the last line counts the others, and the
# count is at least what the mode must print) and equal on both machines.
# The calendars of branch cal (French Republican, Solar Hijri, ...) join by
# themselves: the probe lists every variant of the table of calendars. A
# comparison of their own (a format, a feast) goes in compare_probe's list
# below.
probes="$build/probes"
rm -rf "$probes"
mkdir -p "$probes"
probe_ok() {  # output file, least number of lines
    local out=$1 least=$2 n
    n=$(($(wc -l <"$out") - 1))
    [ "$n" -ge "$least" ] && [ "$(tail -n 1 "$out")" = "lines $n" ]
}
compare_probe() {  # name, least lines, probe arguments...
    local name=$1 least=$2
    shift 2
    local start=$SECONDS
    "$build/x86-64/arch_probe" "$@" >"$probes/$name.x86-64" &
    local x86=$!
    "$qemu" "$build/aarch64/arch_probe" "$@" >"$probes/$name.arm64" || {
        echo "test-arm64: probe $name failed on arm64"
        return 1
    }
    wait "$x86" || { echo "test-arm64: probe $name failed on x86-64"; return 1; }
    for arch in x86-64 arm64; do
        probe_ok "$probes/$name.$arch" "$least" ||
            { echo "test-arm64: probe $name on $arch: output cut or empty"; return 1; }
    done
    if ! cmp -s "$probes/$name.x86-64" "$probes/$name.arm64"; then
        echo "test-arm64: probe $name differs; the first differing lines:"
        diff "$probes/$name.x86-64" "$probes/$name.arm64" | head -6 || true
        return 1
    fi
    echo "== probe $name: $(($(wc -l <"$probes/$name.x86-64") - 1)) lines agree" \
        "($((SECONDS - start)) s)"
}
# Each piece of the range a probe of its own, side by side.
compare_days() {
    local i=0 a b pids=() failed=0
    for ((a = first; a <= last; a += span, i++)); do
        b=$((a + span - 1 < last ? a + span - 1 : last))
        # At least one line per variant of the screens.
        compare_probe "days.$i" 27 days "$a" "$b" "$probe_step" "$western_step" &
        pids+=($!)
        if ((${#pids[@]} >= (jobs + 1) / 2)); then
            wait "${pids[0]}" || failed=1
            pids=("${pids[@]:1}")
        fi
    done
    for p in "${pids[@]}"; do
        wait "$p" || failed=1
    done
    return $failed
}
# The grid: 36 years for each of the 27 variants of the screens at least.
compare_probe grid $((36 * 27)) grid || status=1
compare_days || status=1
if ((status == 0)); then
    echo "test-arm64: the probe agrees on date to day, the Western regions and the batch kernels"
fi
exit $status
