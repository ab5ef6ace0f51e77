"""Fixtures of the module's tests: the module, the interface probe (a C++
program that answers with the library's own calls) and a spread of days."""

import os
import subprocess

import pytest

import vesk

# Every 9973rd day across the range, the ends and their neighbours, the
# first Hebrew day, and each era's first day with its neighbours.
SPREAD = sorted(
    set(range(0, vesk.LAST_DAY + 1, 9973))
    | {-1, 0, 1, 347997, 347998, 347999, 2299160, 2451545, vesk.LAST_DAY - 1, vesk.LAST_DAY,
       vesk.LAST_DAY + 1}
    | {vesk.era_first_day(v) + k for v in vesk.variants() for k in (-1, 0, 1)}
)


class Probe:
    """The library's answers, a line of text per question."""

    def __init__(self, program: str):
        self.program = program

    def ask(self, questions: list[str]) -> list[str]:
        result = subprocess.run(
            [self.program], input="\n".join(questions) + "\n", capture_output=True,
            text=True, check=True)
        answers = result.stdout.splitlines()
        assert len(answers) == len(questions)
        return answers


@pytest.fixture(scope="session")
def probe() -> Probe:
    program = os.environ.get("VESK_PROBE")
    if not program:
        pytest.skip("VESK_PROBE names no interface probe")
    return Probe(program)


@pytest.fixture(params=vesk.variants(extended=True), scope="module")
def variant(request) -> str:
    return request.param
