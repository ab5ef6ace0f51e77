#!/usr/bin/env bash
# The example of examples/ built as another project would build it: against
# an installed library with CMake and with pkg-config (g++ and clang++ at
# their default standards, the .pc file's flags and strict warnings as
# errors), and with the source tree as a subproject. All must print the same.
#
#   consumer.sh BUILD_DIR          installs BUILD_DIR into a temporary prefix
#   consumer.sh --prefix DIR       an installed prefix (an unpacked package's usr)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
command -v pkg-config >/dev/null || { echo "pkg-config missing: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
strict=(-Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wsign-conversion -Werror)

if [[ $1 == --prefix ]]; then
    prefix=$(cd "$2" && pwd)
else
    prefix=$work/prefix
    cmake --install "$(cd "$1" && pwd)" --prefix "$prefix" >/dev/null
fi
found() {  # pattern: the first file below the prefix
    (cd "$prefix" && find . -path "./$1" | sort | head -n 1 | sed 's|^\./||')
}
for f in include/vesk/vesk.h include/vesk/chrono.h include/vesk/western.h 'lib*/libvesk.a' \
         'lib*/pkgconfig/vesk.pc' 'lib*/cmake/vesk/vesk-config.cmake'; do
    [ -n "$(found "$f")" ] || { echo "not installed: $f"; exit 1; }
done
pcdir=$prefix/$(dirname "$(found 'lib*/pkgconfig/vesk.pc')")
libdir=$(dirname "$pcdir")
soname=$(objdump -p "$libdir/libvesk.so" | awk '/SONAME/ {print $2}')
[ "$soname" = "libvesk.so.1" ] || { echo "soname is '$soname'"; exit 1; }
export PKG_CONFIG_PATH=$pcdir
read -r -a pc_flags <<<"$(pkg-config --cflags --libs vesk)"
[[ " ${pc_flags[*]} " == *" -std=c++20 "* ]] || { echo "vesk.pc gives no -std=c++20"; exit 1; }

cmake -S "$source_dir/examples" -B "$work/with-cmake" "${generator[@]}" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="${strict[*]}" >/dev/null
cmake --build "$work/with-cmake" >/dev/null
LD_LIBRARY_PATH=$libdir "$work/with-cmake/every_calendar" 2451545 > "$work/cmake.out"

# Every public header in one program, with the flags of the .pc file alone:
# it compiles at the compiler's default standard, and leaves no macro of its
# own defined but the version's.
{
    for h in "$prefix"/include/vesk/*.h; do echo "#include <vesk/$(basename "$h")>"; done
    echo 'int main() { return vesk::to_sys_days(2440588).time_since_epoch().count(); }'
} > "$work/all_headers.cpp"
compilers=()
for cxx in g++ clang++; do command -v "$cxx" >/dev/null && compilers+=("$cxx"); done
for cxx in "${compilers[@]}"; do
    "$cxx" "${strict[@]}" "$source_dir/examples/every_calendar.cpp" "${pc_flags[@]}" \
        -o "$work/every_calendar-$cxx"
    LD_LIBRARY_PATH=$libdir "$work/every_calendar-$cxx" 2451545 > "$work/pkgconfig-$cxx.out"
    cmp "$work/cmake.out" "$work/pkgconfig-$cxx.out"
    "$cxx" "${strict[@]}" "$work/all_headers.cpp" "${pc_flags[@]}" -o "$work/all_headers-$cxx"
    LD_LIBRARY_PATH=$libdir "$work/all_headers-$cxx"
    left=$("$cxx" -E -dM "$work/all_headers.cpp" $(pkg-config --cflags vesk) |
           awk '$2 ~ /^VESK_/ && $2 !~ /^VESK_VERSION_/ {print $2}')
    [ -z "$left" ] || { echo "$cxx: macros left defined by the headers: $left"; exit 1; }
done

# The library's own sources as its own build takes them (-Wall -Wextra);
# the strict warnings are the headers' promise, checked above.
cmake -S "$source_dir/examples" -B "$work/subproject" "${generator[@]}" \
      -DVESK_SOURCE="$source_dir" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" >/dev/null
cmake --build "$work/subproject" >/dev/null
"$work/subproject/every_calendar" 2451545 > "$work/subproject.out"
# As a subproject only the library is built, and every target is its own.
if [ ${#generator[@]} -gt 0 ]; then
    targets=$(ninja -C "$work/subproject" -t targets all | sed -n 's/^\([^:/]*\): phony$/\1/p')
    foreign=$(grep -Ev '^(vesk_|every_calendar$|all$|edit_cache$|rebuild_cache$|cmake_object_order_depends_target_|libvesk\.|CMakeCache\.txt$)' <<<"$targets" || true)
    [ -z "$foreign" ] || { echo "targets of the subproject without the prefix: $foreign"; exit 1; }
    grep -q '^vesk_present' <<<"$targets" && { echo "the subproject defines the program's parts"; exit 1; }
fi

grep -qx "gregorian                    1 January 2000 (leap year)" "$work/cmake.out" || {
    echo "unexpected output:"; cat "$work/cmake.out"; exit 1; }
grep -qx "islamic/civil-15             24 Ramadan 1420 (leap year)" "$work/cmake.out" || {
    echo "unexpected output:"; cat "$work/cmake.out"; exit 1; }
cmp "$work/cmake.out" "$work/subproject.out"
# A refused date reports its sentence.
if LD_LIBRARY_PATH=$libdir "$work/with-cmake/every_calendar" 29 2 1900 2> "$work/err"; then
    echo "29 February 1900 accepted"; exit 1
fi
grep -q "not a leap year" "$work/err"
echo "consumer: cmake, pkg-config (${compilers[*]}) and subproject agree ($(wc -l < "$work/cmake.out") lines)"
