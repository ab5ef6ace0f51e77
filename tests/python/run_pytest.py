"""Runs one test file under pytest; exit status 77 (skipped) where pytest or
a module the file needs is missing.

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

    return pytest.main(["-q", "-p", "no:cacheprovider", test_file])


if __name__ == "__main__":
    sys.exit(main())
