#!/usr/bin/env bash
# Checks that the Debian packages a job needs are installed and installs the
# missing ones with apt-get (through sudo when not root).
#
#   scripts/packages.sh GROUP...          GROUP: build tests e2e x11 python package web abi chroot fuzz format all
#   scripts/packages.sh --list GROUP...   only print the packages
#
# Exit status 0 when everything is there (or was installed), 1 when packages
# are missing and cannot be installed here. VESK_SKIP_PACKAGES=1 skips the check.
set -euo pipefail

# The packages, by what needs them.
declare -A group_packages group_reason
# The library and the programs; enough for `make install` and `make deb`'s build.
group_packages[build]="g++ cmake ninja-build make pkg-config libncurses-dev"
group_reason[build]="to build the programs"
# The unit tests, the benchmarks, and the date libraries the tests compare the
# calendars with (ICU, Howard Hinnant's date); a build directory with tests
# enabled looks for them when it is configured.
group_packages[tests]="libgtest-dev libgmock-dev libbenchmark-dev libicu-dev libhowardhinnant-date-dev python3-dateutil hebcal"
group_reason[tests]="for the tests and benchmarks"
# The end-to-end checks: the program in tmux, in a UTF-8 locale, under the
# terminfo entries of other terminals; python3 drives the resize and
# converter checks.
group_packages[e2e]="tmux locales ncurses-term python3 python3-jsonschema"
group_reason[e2e]="for the end-to-end tests"
# The Python package and its tests, with convertdate as their oracle; pandas,
# Dask and its distributed scheduler for the data-work tests; setuptools,
# wheel, pip and venv for `pip install .` offline; mypy for the stubs.
group_packages[python]="python3-dev pybind11-dev python3-numpy python3-pytest python3-convertdate python3-pandas python3-dask python3-distributed python3-setuptools python3-wheel python3-pip python3-venv mypy"
group_reason[python]="for the Python package and its tests"
# Real terminal windows under a virtual X server, for the keys typed into a
# real xterm and urxvt (skipped without them).
group_packages[x11]="xvfb xterm rxvt-unicode xdotool fonts-dejavu-core"
group_reason[x11]="for the tests in real terminal windows"
# The Debian packages: debian/control's Build-Depends beyond the build
# group, lintian to check them, file to check what was installed.
group_packages[package]="dpkg-dev debhelper dh-python python3-dev pybind11-dev lintian file"
group_reason[package]="to build and check the Debian packages"
# The check of the library's ABI against the last release (abidiff).
group_packages[abi]="abigail-tools"
group_reason[abi]="to check the library's ABI"
# A Debian root of this machine's release to install the packages into.
group_packages[chroot]="debootstrap"
group_reason[chroot]="to install the packages into a clean root"

# The page: em++ (Debian's emscripten) and node build it and test its module;
# headless Chromium, its driver and Selenium test it in a real browser.
group_packages[web]="emscripten nodejs chromium chromium-driver python3-selenium"
group_reason[web]="for the page (make web, make test-web)"

# The fuzz targets: clang with its libFuzzer runtime.
group_packages[fuzz]="clang libclang-rt-14-dev"
group_reason[fuzz]="for the fuzz targets"

# The check that every C++ file is as .clang-format writes it.
group_packages[format]="clang-format"
group_reason[format]="to check the formatting"

all_groups=(build tests e2e x11 python package web abi chroot fuzz format)

list_only=0
if [[ ${1:-} == --list ]]; then
    list_only=1
    shift
fi
(($#)) || { echo "usage: $0 [--list] GROUP... (${all_groups[*]} all)" >&2; exit 2; }

groups=()
for g in "$@"; do
    if [[ $g == all ]]; then
        groups+=("${all_groups[@]}")
    elif [[ -n ${group_packages[$g]+set} ]]; then
        groups+=("$g")
    else
        echo "$0: unknown group \"$g\" (${all_groups[*]} all)" >&2
        exit 2
    fi
done

if ((list_only)); then
    for g in "${groups[@]}"; do
        printf '%s\n' ${group_packages[$g]}
    done
    exit 0
fi

[[ ${VESK_SKIP_PACKAGES:-0} == 1 ]] && exit 0

if ! command -v dpkg-query >/dev/null; then
    # Not a Debian system: CMake will say what it cannot find.
    echo "packages.sh: no dpkg here, packages not checked" >&2
    exit 0
fi

installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

missing=()
reasons=()
declare -A seen
for g in "${groups[@]}"; do
    wanted=()
    for p in ${group_packages[$g]}; do
        [[ -n ${seen[$p]+set} ]] && continue
        seen[$p]=1
        installed "$p" || wanted+=("$p")
    done
    if ((${#wanted[@]})); then
        missing+=("${wanted[@]}")
        reasons+=("${wanted[*]} (${group_reason[$g]})")
    fi
done
((${#missing[@]})) || exit 0

refuse() {  # why
    {
        echo "packages.sh: $1"
        echo "Missing packages: ${missing[*]}"
        echo "Install them, for example with: sudo apt-get install ${missing[*]}"
    } >&2
    exit 1
}

command -v apt-get >/dev/null || refuse "there is no apt-get to install the missing packages."
sudo=()
if (($(id -u) != 0)); then
    command -v sudo >/dev/null || refuse "not root, and there is no sudo to install the missing packages."
    # Without a terminal to ask for a password, fail rather than wait.
    if [[ -t 0 ]]; then sudo=(sudo); else sudo=(sudo -n); fi
fi

echo "Installing with apt-get:"
for r in "${reasons[@]}"; do
    echo "  $r"
done
export DEBIAN_FRONTEND=noninteractive
apt=("${sudo[@]}" apt-get -q -o DPkg::Lock::Timeout=600)
# A fresh machine's package lists may be empty, and old ones may name
# versions the archive no longer has: update when a package is unknown, or
# when the install fails on the lists as they are.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run_apt() {  # apt-get arguments; its chatter goes to the log, shown on failure
    "${apt[@]}" "$@" >"$log" 2>&1 && return 0
    tail -n 20 "$log" >&2
    return 1
}
updated=0
update() {
    run_apt update || refuse "apt-get update failed (no permission, or no network?)."
    updated=1
}
for p in "${missing[@]}"; do
    candidate=$(apt-cache policy "$p" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
    if [[ -z $candidate || $candidate == "(none)" ]]; then
        update
        break
    fi
done
if ! run_apt install -y --no-install-recommends "${missing[@]}"; then
    ((updated)) && refuse "apt-get could not install them."
    update
    run_apt install -y --no-install-recommends "${missing[@]}" || refuse "apt-get could not install them."
fi
for p in "${missing[@]}"; do
    installed "$p" || refuse "apt-get did not install $p."
done
echo "Installed: ${missing[*]}"
