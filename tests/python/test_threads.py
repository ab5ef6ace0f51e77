"""The threads of an array call: as many as the CPUs the process may use
(its affinity; taskset shows it), fewer by vesk.set_threads or threads=,
and the same results whatever the count."""

import os
import shutil
import subprocess
import sys

import numpy as np
import pytest

import vesk


def test_the_count_follows_the_affinity():
    if shutil.which("taskset") is None:
        pytest.skip("taskset is not installed")
    cpus = sorted(os.sched_getaffinity(0))
    pinned = ",".join(str(c) for c in cpus[:2])
    out = subprocess.run(["taskset", "-c", pinned, sys.executable, "-c",
                          "import vesk; print(vesk.get_threads())"],
                         check=True, capture_output=True, text=True).stdout
    assert int(out) == min(2, len(cpus))


def test_the_default_is_the_cpus_of_the_process():
    assert 1 <= vesk.get_threads() <= len(os.sched_getaffinity(0))


def test_set_threads_and_the_keyword():
    days = np.arange(347998, 9_999_999, 7)
    expected = vesk.to_date("hebrew", days, threads=1)
    default = vesk.get_threads()
    try:
        vesk.set_threads(3)
        assert vesk.get_threads() == 3
        for threads in (None, 1, 2, 7, 64):
            got = vesk.to_date("hebrew", days, threads=threads)
            assert (got.status == expected.status).all()
            assert (np.ma.getdata(got.day) == np.ma.getdata(expected.day)).all()
        vesk.set_threads(None)
        assert vesk.get_threads() == default
        vesk.set_threads(0)
        assert vesk.get_threads() == default
    finally:
        vesk.set_threads(None)


@pytest.mark.parametrize("threads,error", [(-1, ValueError), (10**6, ValueError),
                                           (1.5, TypeError), ("2", TypeError)])
def test_bad_counts(threads, error):
    with pytest.raises(error, match="threads"):
        vesk.set_threads(threads)
    with pytest.raises(error, match="threads"):
        vesk.to_date("gregorian", [1, 2], threads=threads)
