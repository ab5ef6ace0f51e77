"""The module reads well: help(vesk), signatures and examples that run, and
a type stub that names what the module has."""

import ast
import doctest
import inspect
import pathlib
import pydoc

import numpy
import pytest

import vesk
import vesk._vesk

FUNCTIONS = sorted(name for name, value in vars(vesk).items()
                   if callable(value) and not isinstance(value, type) and not name.startswith("_"))
CLASSES = ["Calendar", "Date", "DateColumns", "DateError", "DateRange", "DayColumns", "Status",
           "UighurCycle", "Unit", "Variant"]


def test_help_describes_every_function_and_class():
    text = pydoc.render_doc(vesk, renderer=pydoc.plaintext)
    assert "Conversions between historical calendars" in text
    for name in FUNCTIONS + CLASSES:
        assert name in text
    assert ": handle" not in text and "-> object" not in text, "a C++ type shows"


@pytest.mark.parametrize("name", FUNCTIONS)
def test_each_function_has_a_signature_and_a_description(name):
    function = getattr(vesk, name)
    parameters = list(inspect.signature(function).parameters)
    # The getters of the settings alone take nothing.
    assert (parameters or name in ("get_threads", "get_column_memory")) and parameters[:1] not in (["args"], ["self"])
    assert len(function.__doc__.strip()) > 20


@pytest.mark.parametrize("name", CLASSES)
def test_each_class_has_a_description(name):
    assert len(getattr(vesk, name).__doc__.strip()) > 30


def test_the_examples_run():
    finder, runner = doctest.DocTestFinder(), doctest.DocTestRunner()
    globs = {"vesk": vesk, "numpy": numpy}
    tests = finder.find(vesk, "vesk", globs=globs)
    for name in ["to_date", "to_day", "jump"]:
        tests += finder.find(getattr(vesk, name), name, globs=globs)
    examples = 0
    for test in tests:
        result = runner.run(test)
        assert result.failed == 0, test.name
        examples += result.attempted
    assert examples >= 8


def stub():
    return ast.parse(pathlib.Path(vesk._vesk.__file__).with_name("_vesk.pyi").read_text())


def test_the_stub_names_what_the_module_has():
    tree = stub()
    functions = {node.name for node in tree.body if isinstance(node, ast.FunctionDef)}
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    assert functions == set(FUNCTIONS)
    assert set(CLASSES) <= set(classes)
    for name in ["Calendar", "Variant", "Status", "Unit"]:
        members = {target.id: ast.literal_eval(node.value)
                   for node in classes[name].body if isinstance(node, ast.Assign)
                   for target in node.targets}
        assert members == {m.name: m.value for m in getattr(vesk, name)}, name
    for name in ["Date", "UighurCycle", "DateColumns", "DayColumns", "DateRange"]:
        declared = {node.name for node in classes[name].body if isinstance(node, ast.FunctionDef)}
        declared |= {node.target.id for node in classes[name].body
                     if isinstance(node, ast.AnnAssign)}
        public = {n for n in dir(getattr(vesk, name)) if not n.startswith("_")}
        assert public <= declared, (name, public - declared)


def test_the_version_is_the_library_one():
    assert vesk.__version__.count(".") == 2
    assert (vesk.FIRST_DAY, vesk.LAST_DAY) == (0, 9999999)


def test_the_stub_lists_each_member_once_in_the_module_order():
    classes = {node.name: node for node in stub().body if isinstance(node, ast.ClassDef)}
    for name in ["Calendar", "Variant", "Status", "Unit"]:
        listed = [target.id for node in classes[name].body if isinstance(node, ast.Assign)
                  for target in node.targets]
        assert listed == [m.name for m in getattr(vesk, name)], name


def test_the_stub_spells_the_units_as_the_module_reads_them():
    alias = next(node.value for node in stub().body if isinstance(node, ast.Assign)
                 and any(getattr(t, "id", None) == "_UnitLike" for t in node.targets))
    literal = next(n for n in ast.walk(alias) if isinstance(n, ast.Subscript)
                   and getattr(n.value, "id", None) == "Literal")
    words = [ast.literal_eval(e) for e in literal.slice.elts]
    assert words == [unit.name.lower() for unit in vesk.Unit]
    for word, unit in zip(words, vesk.Unit):
        assert vesk.jump("jd", 5000000, word) == vesk.jump("jd", 5000000, unit)
