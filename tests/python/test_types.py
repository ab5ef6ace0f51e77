"""The stubs as type checkers read them: mypy --strict over the package and
over code that uses it, and stubtest of the stub against the compiled module.
Skipped where mypy is not installed."""

import os
import pathlib
import shutil
import subprocess
import sys

import pytest

import vesk

HERE = pathlib.Path(__file__).parent
SOURCE = pathlib.Path(os.environ.get("VESK_SOURCE_DIR", HERE.parents[1]))
PACKAGE_ROOT = pathlib.Path(vesk.__file__).parent.parent


def run(tool, *arguments):
    if shutil.which(tool) is None:
        pytest.skip(f"{tool} is not installed")
    environment = dict(os.environ, PYTHONPATH=str(PACKAGE_ROOT), MYPYPATH="")
    done = subprocess.run([tool, "--config-file" if tool == "mypy" else "--mypy-config-file",
                           str(SOURCE / "pyproject.toml"), *arguments], cwd=PACKAGE_ROOT,
                          env=environment, capture_output=True, text=True, timeout=600)
    assert done.returncode == 0, done.stdout + done.stderr


def test_mypy_strict_over_the_package_and_its_use():
    run("mypy", "--strict", "--no-incremental", "--cache-dir", os.devnull, "vesk",
        str(HERE / "typing_usage.py"))


def test_stubtest():
    run("stubtest", "--allowlist", str(SOURCE / "python" / "stubtest-allowlist.txt"),
        "vesk._vesk")
