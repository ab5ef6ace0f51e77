"""Runs one test file under pytest; exit status 77 (skipped) where pytest or
a module the file needs is missing, or where every test skipped itself.

    run_pytest.py TEST_FILE [MODULE ...]
"""

import importlib.util
import sys


def main() -> int:
    test_file, needed = sys.argv[1], ["pytest", *sys.argv[2:]]
    missing = [name for name in needed if importlib.util.find_spec(name) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed for {sys.executable}")
        return 77
    import pytest

    class Outcomes:
        def __init__(self) -> None:
            self.ran = self.skipped = 0

        def pytest_runtest_logreport(self, report) -> None:
            if report.skipped:
                self.skipped += 1
            elif report.when == "call":
                self.ran += 1

    outcomes = Outcomes()
    status = pytest.main(["-q", "-p", "no:cacheprovider", test_file], plugins=[outcomes])
    if status == 0 and outcomes.ran == 0 and outcomes.skipped:
        return 77
    return status


if __name__ == "__main__":
    sys.exit(main())
