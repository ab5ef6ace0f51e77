#!/usr/bin/env bash
# The example of examples/ built as another project would build it: against
# an install into a temporary prefix, with CMake and with pkg-config, and
# with the source tree as a subproject. All three must print the same.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
command -v pkg-config >/dev/null || { echo "pkg-config missing: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in include/vesk/vesk.h include/vesk/western.h lib/libvesk.a lib/pkgconfig/vesk.pc \
         lib/cmake/vesk/vesk-config.cmake; do
    [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
soname=$(objdump -p "$work/prefix/lib/libvesk.so" | awk '/SONAME/ {print $2}')
[ "$soname" = "libvesk.so.1" ] || { echo "soname is '$soname'"; exit 1; }

cmake -S "$source_dir/examples" -B "$work/with-cmake" "${generator[@]}" \
      -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/with-cmake" >/dev/null
"$work/with-cmake/every_calendar" 2451545 > "$work/cmake.out"

PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" \
    c++ -std=c++20 -Wall -Wextra -Werror "$source_dir/examples/every_calendar.cpp" \
    $(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig" pkg-config --cflags --libs vesk) \
    -o "$work/every_calendar"
LD_LIBRARY_PATH="$work/prefix/lib" "$work/every_calendar" 2451545 > "$work/pkgconfig.out"

cmake -S "$source_dir/examples" -B "$work/subproject" "${generator[@]}" \
      -DVESK_SOURCE="$source_dir" >/dev/null
cmake --build "$work/subproject" >/dev/null
"$work/subproject/every_calendar" 2451545 > "$work/subproject.out"

grep -qx "gregorian                    1 January 2000 (leap year)" "$work/cmake.out" || {
    echo "unexpected output:"; cat "$work/cmake.out"; exit 1; }
grep -qx "islamic/civil-15             24 Ramadan 1420 (leap year)" "$work/cmake.out" || {
    echo "unexpected output:"; cat "$work/cmake.out"; exit 1; }
cmp "$work/cmake.out" "$work/pkgconfig.out"
cmp "$work/cmake.out" "$work/subproject.out"
# A refused date reports its sentence.
if "$work/with-cmake/every_calendar" 29 2 1900 2> "$work/err"; then
    echo "29 February 1900 accepted"; exit 1
fi
grep -q "not a leap year" "$work/err"
echo "consumer: cmake, pkg-config and subproject agree ($(wc -l < "$work/cmake.out") lines)"
