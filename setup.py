"""The compiled part of the Python package, vesk._vesk, built by the
project's CMake build (pyproject.toml has the rest). The version is the one
CMakeLists.txt gives the project."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

TOP = pathlib.Path(__file__).resolve().parent


def version() -> str:
    text = (TOP / "CMakeLists.txt").read_text()
    return re.search(r"project\(vesk VERSION (\d+\.\d+\.\d+)", text).group(1)


class CMakeBuild(build_ext):
    """Builds the target vesk_python alone, for the interpreter running pip."""

    def build_extension(self, ext: Extension) -> None:
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        generator = ["-G", "Ninja"] if shutil.which("ninja") else []
        subprocess.run(
            ["cmake", "-S", str(TOP), "-B", str(build), *generator,
             "-DCMAKE_BUILD_TYPE=Release", "-DVESK_PYTHON=ON", "-DVESK_TESTS=OFF",
             "-DVESK_BENCH=OFF", "-DVESK_PROGRAMS=OFF", "-DVESK_CONVERT=OFF",
             "-DVESK_INSTALL=OFF", f"-DPython3_EXECUTABLE={sys.executable}"],
            check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(os.cpu_count() or 1, 3)))
        subprocess.run(["cmake", "--build", str(build), "--target", "vesk_python", "-j", jobs],
                       check=True)
        built = next((build / "python" / "vesk").glob("_vesk*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


# setuptools' own folders stay out of the source tree's build/.
setup(
    version=version(),
    ext_modules=[Extension("vesk._vesk", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": "build-pip"},
             "egg_info": {"egg_base": "build-pip"}},
)
