"""`pip install .` into a fresh virtual environment, offline, with the build
tools of the system (Debian's python3-setuptools and python3-wheel): the
package, its metadata and its stub as Python users see them, then
`pip uninstall`. Skipped where the tools are missing."""

import importlib.util
import os
import pathlib
import shutil
import subprocess
import sys
import venv

import pytest

SOURCE = pathlib.Path(os.environ.get("VESK_SOURCE_DIR", pathlib.Path(__file__).parents[2]))


def missing_tools():
    missing = [m for m in ("setuptools", "wheel", "pip") if importlib.util.find_spec(m) is None]
    missing += [t for t in ("cmake",) if shutil.which(t) is None]
    return missing


def copy_sources(into: pathlib.Path) -> None:
    """The files of the repository (as git has them, else all but builds)."""
    listed = subprocess.run(["git", "-C", str(SOURCE), "ls-files", "-z"], capture_output=True)
    if listed.returncode == 0:
        for name in listed.stdout.decode().split("\0"):
            if name and (SOURCE / name).is_file():
                (into / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(SOURCE / name, into / name)
    else:
        shutil.copytree(SOURCE, into, dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("build*", ".git"))
    for name in ("pyproject.toml", "setup.py"):
        shutil.copy2(SOURCE / name, into / name)


def test_pip_install_into_a_fresh_environment(tmp_path):
    if missing_tools():
        pytest.skip(f"cannot build here: {', '.join(missing_tools())} missing")
    source, env_dir, elsewhere = tmp_path / "src", tmp_path / "env", tmp_path / "elsewhere"
    source.mkdir()
    elsewhere.mkdir()
    copy_sources(source)
    # The system's packages (numpy, setuptools) are seen; nothing comes from an index.
    venv.create(env_dir, system_site_packages=True, with_pip=False)
    python = str(env_dir / "bin" / "python")
    environment = dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL="3", PIP_NO_INDEX="1",
                       PYTHONPATH="")
    pip = [python, "-m", "pip", "--disable-pip-version-check"]
    built = subprocess.run([*pip, "install", "--no-build-isolation", str(source)],
                           cwd=elsewhere, env=environment, capture_output=True, text=True)
    assert built.returncode == 0, built.stdout[-3000:] + built.stderr[-3000:]
    probe = """
import importlib.metadata, pathlib, vesk, vesk._vesk
print(importlib.metadata.version("vesk"), vesk.__version__)
print(vesk.to_date("hebrew", 2451545).month_name)
here = pathlib.Path(vesk.__file__).parent
print(sorted(p.name for p in here.iterdir() if p.suffix in (".pyi", ".typed")))
"""
    out = subprocess.run([python, "-c", probe], check=True, cwd=elsewhere, env=environment,
                         capture_output=True, text=True).stdout.split("\n")
    version = out[0].split()
    assert version[0] == version[1]
    assert out[1] == "Tebeth"
    assert out[2] == "['_vesk.pyi', 'py.typed']"
    listed = subprocess.run([*pip, "list"], check=True, cwd=elsewhere, env=environment,
                            capture_output=True, text=True).stdout
    assert any(line.split()[:2] == ["vesk", version[0]] for line in listed.splitlines())
    subprocess.run([*pip, "uninstall", "-y", "vesk"], check=True, cwd=elsewhere, env=environment,
                   capture_output=True)
    gone = subprocess.run([python, "-c", "import vesk"], cwd=elsewhere, env=environment,
                          capture_output=True)
    assert gone.returncode != 0
