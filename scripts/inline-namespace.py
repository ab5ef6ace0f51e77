#!/usr/bin/env python3
"""Puts the library's files in the inline namespace vesk::v1 (doc/abi.md).

    scripts/inline-namespace.py [FILE...]

Without files: every header of include/vesk, every file of engine/, astro/,
records/, batch/ and feasts/ (the library's sources and internal headers),
the files elsewhere that define public functions (LIBRARY_FILES), and the
namespace text that tools/gen_astro_tables writes into astro/tables/.
parse/'s other files stay in vesk::convert, which vesk-convert's own code
shares. A file already converted is left as it is; the lines changed are
counted.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# engine/compat_1_2.cpp holds the names of 1.2.0, outside vesk::v1.
SKIP = {"engine/compat_1_2.cpp"}
LIBRARY_FILES = ["parse/public_parse.cpp"]
# Two levels, `namespace vesk {` then `inline namespace v1 {`, rather than
# C++20's `namespace vesk::inline v1 {`, whose closing comment clang-format 14
# always reports as unformatted.
OPEN = "namespace vesk {\ninline namespace v1 {"
CLOSE = "}  // namespace v1\n}  // namespace vesk"
RULES = [
    (re.compile(r"^namespace vesk \{$(?!\ninline namespace v1 \{)", re.M), OPEN),
    (re.compile(r"^namespace vesk::(?!inline )([\w:]+) \{$", re.M), OPEN + r"\nnamespace \1 {"),
    (re.compile(r"(?<!\}  // namespace v1\n)^\}  // namespace vesk$", re.M), CLOSE),
    (re.compile(r"^\}  // namespace vesk::([\w:]+)$", re.M), r"}  // namespace \1\n" + CLOSE),
]
# The generator's text of the same lines, inside C++ string literals.
GENERATOR_RULES = [
    (re.compile(r'"namespace vesk \{\\n(?!inline)'), r'"namespace vesk {\\ninline namespace v1 {\\n'),
    (re.compile(r'(?<!namespace v1\\n)\}  // namespace vesk\\n"'), r'}  // namespace v1\\n}  // namespace vesk\\n"'),
]


def library_files():
    for folder in ("include/vesk", "engine", "astro", "records", "batch", "feasts"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and str(path.relative_to(ROOT)) not in SKIP:
                yield path
    for name in LIBRARY_FILES:
        if (ROOT / name).exists():
            yield ROOT / name


def convert(path, rules):
    text = path.read_text()
    count = 0
    for pattern, replacement in rules:
        text, n = pattern.subn(replacement, text)
        count += n
    if count:
        path.write_text(text)
        print(f"{path.relative_to(ROOT)}: {count}")
    return count


def main(args):
    if args:
        files = [(pathlib.Path(a).resolve(), RULES) for a in args]
    else:
        files = [(p, RULES) for p in library_files()]
        files += [(p, GENERATOR_RULES) for p in sorted((ROOT / "tools/gen_astro_tables").glob("*.cpp"))]
    total = sum(convert(path, rules) for path, rules in files)
    print(f"inline-namespace: {total} lines")


if __name__ == "__main__":
    main(sys.argv[1:])
