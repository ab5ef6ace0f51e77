#!/usr/bin/env bash
# Installs the Debian packages of `make deb` into a clean root of this
# machine's Debian release (debootstrap from the machine's own mirror), runs
# both programs and the Python module there, purges them and checks that
# nothing of them is left. Needs root.
#
#   scripts/chroot-check.sh DEB_DIR [BASE]
#
# BASE: a root made before by this script (debootstrap's output), reused
# read-only as the start of each run; made there when missing.
set -euo pipefail
debs=$(cd "${1:?usage: chroot-check.sh DEB_DIR [BASE]}" && pwd)
base=${2:-}
(($(id -u) == 0)) || { echo "chroot-check: needs root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "chroot-check: needs debootstrap" >&2; exit 1; }

. /etc/os-release
suite=${VERSION_CODENAME:?no release name in /etc/os-release}
# The first Debian archive of apt's sources, in either format.
mirror=${VESK_MIRROR:-$(
    { sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
      sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null || true
    } | grep -v security | head -n 1 || true)}
[[ -n $mirror ]] || { echo "chroot-check: no Debian mirror in apt's sources" >&2; exit 1; }

work=$(mktemp -d /tmp/vesk-chroot.XXXXXX)
root=$work/root
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if [[ -z $base ]]; then
    base=$work/base
fi
if [[ ! -x $base/usr/bin/apt-get ]]; then
    echo "chroot-check: debootstrap $suite from $mirror into $base"
    debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -n 20 "$work/debootstrap.log" >&2
        exit 1
    }
fi
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/debs"
for deb in "$debs"/*.deb; do
    [[ $deb == *-dbgsym_* ]] || cp "$deb" "$root/tmp/debs/"
done
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=xterm "$@"; }
apt=(apt-get -q -y -o DPkg::Lock::Timeout=600)
export DEBIAN_FRONTEND=noninteractive

# What the root holds before: every file but apt's and dpkg's own records.
files() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache -o \
        -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log \) -prune -o -print) |
        LC_ALL=C sort
}
in_root "${apt[@]}" update >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log" >&2; exit 1; }
files >"$work/before"

in_debs=()
for deb in "$root"/tmp/debs/*.deb; do in_debs+=("/tmp/debs/${deb##*/}"); done
in_root "${apt[@]}" install --no-install-recommends "${in_debs[@]}" >>"$work/apt.log" 2>&1 || {
    tail -n 30 "$work/apt.log" >&2
    exit 1
}
failures=0
check() {  # what, expected, command...
    local what=$1 expected=$2 out
    shift 2
    if ! out=$(in_root "$@" 2>&1); then
        echo "chroot-check: $what failed: $out" >&2
        failures=$((failures + 1))
    elif [[ $out != "$expected" ]]; then
        echo "chroot-check: $what printed \"$out\", not \"$expected\"" >&2
        failures=$((failures + 1))
    else
        echo "chroot-check: $what: $out"
    fi
}
version=$(dpkg-deb -f "$(ls "$debs"/libvesk1_*.deb | head -n 1)" Version)
version=${version%-*}
check "vesk-convert" "Saturday, Julian Day Number 2451545" sh -c 'vesk-convert 2451545 | head -n 1'
check "vesk --version" "vesk $version" vesk --version
check "vesk-convert --version" "vesk-convert $version" vesk-convert --version
check "python3 -c 'import vesk'" "ok" python3 -c 'import vesk; print("ok")'
# The programs run from the shared library.
check "vesk-convert's library" "libvesk.so.1" sh -c \
    "ldd /usr/bin/vesk-convert | awk '/libvesk/ {print \$1}'"
files >"$work/installed"
LC_ALL=C comm -13 "$work/before" "$work/installed" | grep '^./usr/lib/.*/libvesk.so.1$' >/dev/null ||
    { echo "chroot-check: libvesk.so.1 was not installed" >&2; failures=$((failures + 1)); }

packages=$(for deb in "$root"/tmp/debs/*.deb; do dpkg-deb -f "$deb" Package; done)
in_root "${apt[@]}" purge $packages >>"$work/apt.log" 2>&1
in_root "${apt[@]}" autoremove --purge >>"$work/apt.log" 2>&1
left=$(in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $packages 2>/dev/null |
       grep -v '^un ' || true)
[[ -z $left ]] || { echo "chroot-check: left in dpkg's records: $left" >&2; failures=$((failures + 1)); }
files >"$work/after"
if ! diff -u "$work/before" "$work/after" >"$work/diff"; then
    echo "chroot-check: files left or removed by the purge:" >&2
    grep '^[-+]\.' "$work/diff" | head -n 20 >&2
    failures=$((failures + 1))
fi
if ((failures)); then
    echo "chroot-check: $failures problem(s)" >&2
    exit 1
fi
echo "chroot-check: installed, ran and purged cleanly in a $suite root"
