"""The array arguments of vesk's functions as plain int64 columns.

Every column a table holds is read: integers of any dtype, pandas' nullable
integers, floats (NaN missing), objects (None, NaN, NA and NaT missing),
masked arrays (the mask missing), datetime64 and dates (their Gregorian day
numbers). What a row lacks is a status, never a value: MISSING for a missing
value, NOT_REPRESENTABLE for one that is no whole number. With errors="raise"
the first such row raises, named by position and by index label.
"""

from __future__ import annotations

import datetime
import math
import numbers
import sys
from typing import Any, Optional, Sequence, Tuple

import numpy as np

# The statuses of rows without a value: vesk.Status.MISSING and
# vesk.Status.NOT_REPRESENTABLE.
MISSING = -32768
NOT_REPRESENTABLE = -1
# The day number of 1 January 1970, the origin of numpy's datetime64.
UNIX_EPOCH_DAY = 2440588
# Values this far out are refused by the library as out of range; clipping
# to them keeps the casts defined.
FAR = 2**40

Status = Optional[np.ndarray[Any, Any]]


def _pandas() -> Any:
    return sys.modules.get("pandas")


def is_series(value: object) -> bool:
    pandas = _pandas()
    return pandas is not None and isinstance(value, (pandas.Series, pandas.Index))


def _is_missing(item: object) -> bool:
    if item is None:
        return True
    if isinstance(item, float) and math.isnan(item):
        return True
    if isinstance(item, (np.datetime64, np.timedelta64)) and np.isnat(item):
        return True
    pandas = _pandas()
    return pandas is not None and (item is pandas.NA or item is pandas.NaT)


def gregorian_day(item: object) -> Optional[int]:
    """The day number of a datetime.date, datetime, pandas.Timestamp or
    numpy.datetime64 (its date: the proleptic Gregorian calendar); None for
    anything else."""
    if isinstance(item, np.datetime64):
        return int(item.astype("datetime64[D]").astype(np.int64)) + UNIX_EPOCH_DAY
    if isinstance(item, datetime.datetime):
        item = item.date()
    if isinstance(item, datetime.date):
        return item.toordinal() + 1721425
    return None


def _whole(item: object) -> Optional[int]:
    """The integer an element of an object column holds, or None."""
    if isinstance(item, (bool, np.bool_)):
        return None
    if isinstance(item, numbers.Integral):
        return int(item)
    if isinstance(item, (float, np.floating)) and math.isfinite(item) and item == int(item):
        return int(item)
    return gregorian_day(item)


class _Reading:
    """One argument read: values, the status of the rows without one, and
    the pandas index it came with."""

    def __init__(self, values: np.ndarray[Any, Any], status: Status, index: Any) -> None:
        self.values = values
        self.status = status
        self.index = index


def _type_error(name: str, what: str) -> TypeError:
    return TypeError(f"{name} must be an integer or an array of integers (missing values "
                     f"allowed), not {what}")


def _from_objects(values: np.ndarray[Any, Any], missing: np.ndarray[Any, Any]) -> _Reading:
    out = np.zeros(values.shape, np.int64)
    status = np.where(missing, MISSING, 0).astype(np.int16)
    flat_values, flat_out, flat_status = values.reshape(-1), out.reshape(-1), status.reshape(-1)
    for i, item in enumerate(flat_values):
        if flat_status[i]:
            continue
        if _is_missing(item):
            flat_status[i] = MISSING
            continue
        whole = _whole(item)
        if whole is None:
            flat_status[i] = NOT_REPRESENTABLE
        else:
            flat_out[i] = max(-FAR, min(FAR, whole))
    return _Reading(out, status, None)


def _read(value: Any, name: str) -> _Reading:
    index = None
    missing = None
    if is_series(value):
        index = value.index if not isinstance(value, _pandas().Index) else None
        dtype = value.dtype
        if getattr(dtype, "kind", "") == "b" or str(dtype) == "boolean":
            raise _type_error(name, f"a column of {dtype}")
        missing = np.asarray(value.isna())
        if str(dtype).startswith(("Int", "UInt")):
            array = value.to_numpy(dtype="int64", na_value=0)
        elif str(dtype).startswith("Float"):
            array = value.to_numpy(dtype="float64", na_value=np.nan)
        elif str(dtype) == "category":
            array = np.asarray(value.astype(object))
        else:
            array = value.to_numpy()
    elif isinstance(value, np.ma.MaskedArray):
        missing = np.ma.getmaskarray(value)
        array = np.ma.getdata(value)
    else:
        if (isinstance(value, (str, bytes, dict)) or value is None
                or not (isinstance(value, (np.ndarray, list, tuple, numbers.Integral))
                        or hasattr(value, "__array__"))):
            raise _type_error(name, type(value).__name__)
        array = np.asarray(value)
    kind = array.dtype.kind
    if missing is None:
        missing = np.zeros(array.shape, bool)
    if kind in "iu":
        if kind == "u" and array.dtype.itemsize == 8:
            array = np.minimum(array, np.uint64(FAR))
        reading = _Reading(array.astype(np.int64), None, index)
    elif kind == "f":
        finite = np.isfinite(array)
        whole = finite & (array == np.floor(np.where(finite, array, 0)))
        out = np.where(whole, np.clip(np.where(finite, array, 0), -FAR, FAR), 0).astype(np.int64)
        status = np.where(whole, 0, NOT_REPRESENTABLE)
        status = np.where(np.isnan(array), MISSING, status)
        reading = _Reading(out, status.astype(np.int16), index)
    elif kind == "M":
        nat = np.isnat(array)
        days = array.astype("datetime64[D]").astype(np.int64)
        out = np.where(nat, 0, np.clip(days, -FAR, FAR) + UNIX_EPOCH_DAY)
        reading = _Reading(out, np.where(nat, MISSING, 0).astype(np.int16), index)
    elif kind == "O":
        reading = _from_objects(array, missing)
        reading.index = index
        return reading
    elif array.size == 0 and kind not in "bSUmV":
        reading = _Reading(array.astype(np.int64), None, index)
    else:
        what = f"an array of {array.dtype}" if isinstance(value, np.ndarray) else (
            f"a {type(value).__name__} of {array.dtype}")
        raise _type_error(name, what)
    if missing.any():
        status = reading.status if reading.status is not None else np.zeros(array.shape, np.int16)
        reading.status = np.where(missing, MISSING, status).astype(np.int16)
        reading.values = np.where(missing, 0, reading.values)
    return reading


def _aligned(readings: Sequence[_Reading], names: Sequence[str]) -> Any:
    """The index of the result: that of the Series among the arguments, whose
    rows are put in its order where the others hold the same labels in another."""
    first = next((r for r in readings if r.index is not None), None)
    if first is None:
        return None
    for reading, name in zip(readings, names):
        if reading.index is None or reading.index is first.index:
            continue
        if reading.index.equals(first.index):
            continue
        if (len(reading.index) != len(first.index) or not reading.index.is_unique
                or not first.index.is_unique or not reading.index.isin(first.index).all()):
            raise ValueError(f"the index of {name} does not hold the labels of the index of "
                             f"{names[readings.index(first)]}: align the Series first")
        order = reading.index.get_indexer(first.index)
        reading.values = reading.values[order]
        if reading.status is not None:
            reading.status = reading.status[order]
        reading.index = first.index
    return first.index


def _describe(name: str, position: Tuple[int, ...], index: Any, status: int,
              value: object) -> str:
    where = f"row {position[0]}" if len(position) == 1 else f"element {position}"
    if index is not None and len(position) == 1:
        where += f" (index {index[position[0]]!r})"
    if status == MISSING:
        return f"{name}: {where} is missing; errors='coerce' gives missing rows instead"
    return (f"{name}: {where} holds {value!r}, which is no whole number; errors='coerce' "
            f"gives missing rows instead")


def columns(values: Sequence[object], names: Sequence[str], errors: str
            ) -> Tuple[list[np.ndarray[Any, Any]], Status, Any]:
    """The arguments as int64 columns of one shape, the status of each row
    (None when every row has its values) and the index of the result."""
    readings = [_read(value, name) for value, name in zip(values, names)]
    index = _aligned(readings, names)
    arrays = np.broadcast_arrays(*[r.values for r in readings])
    shape = arrays[0].shape if arrays else ()
    status: Status = None
    for reading, name, original in zip(readings, names, values):
        if reading.status is None or not reading.status.any():
            continue
        if errors == "raise":
            flat = np.flatnonzero(np.broadcast_to(reading.status, shape))
            position = np.unravel_index(flat[0], shape)
            here = tuple(int(p) for p in position)
            code = int(np.broadcast_to(reading.status, shape)[position])
            value = _element(original, here, shape)
            raise ValueError(_describe(name, here, index, code, value))
        part = np.broadcast_to(reading.status, shape)
        # The first argument's reason stands where several lack a value.
        status = part.copy() if status is None else np.where(status != 0, status, part)
    if index is not None and len(shape) != 1:
        index = None
    return [np.ascontiguousarray(a) for a in arrays], status, index


def _element(original: object, position: Tuple[int, ...], shape: Tuple[int, ...]) -> object:
    try:
        if is_series(original):
            return original.iloc[position[0]]  # type: ignore[attr-defined]
        array = np.asarray(original, dtype=object)
        return np.broadcast_to(array, shape)[position]
    except Exception:  # only for the message
        return "?"


def scalar_day(value: object) -> Optional[int]:
    """A date-like scalar as a Gregorian day number; None for anything else."""
    if isinstance(value, np.datetime64) and np.isnat(value):
        return None
    return gregorian_day(value)


def texts(value: Any) -> Tuple[np.ndarray[Any, Any], np.ndarray[Any, Any], Any]:
    """A column of texts as a contiguous object array, which rows are missing,
    and the Series' index."""
    index = None
    if is_series(value):
        pandas = _pandas()
        index = value.index if not isinstance(value, pandas.Index) else None
        array = np.asarray(value.astype(object))
    elif isinstance(value, np.ma.MaskedArray):
        array = np.ma.getdata(value).astype(object)
        array[np.ma.getmaskarray(value)] = None
    elif isinstance(value, (str, bytes, dict)) or value is None or not isinstance(
            value, (np.ndarray, list, tuple)):
        raise TypeError(f"text must be a str or a column of str, not {type(value).__name__}")
    else:
        array = np.asarray(value, dtype=object)
    array = np.ascontiguousarray(array, dtype=object)
    missing = np.fromiter((_is_missing(item) for item in array.reshape(-1)), bool,
                          count=array.size).reshape(array.shape)
    return array, missing, index


def refuse_text(value: Any, flat: int, missing: bool, reason: str = "") -> None:
    """Raises the error of the first text that has no day, by row and label."""
    index = value.index if is_series(value) and not isinstance(
        value, _pandas().Index) else None
    shape = np.shape(value)
    position = tuple(int(p) for p in np.unravel_index(flat, shape)) if shape else ()
    where = f"row {position[0]}" if len(position) == 1 else f"element {position}"
    if index is not None:
        where += f" (index {index[flat]!r})"
    if missing:
        raise ValueError(f"text: {where} is missing; errors='coerce' gives missing rows instead")
    item = np.asarray(value, dtype=object).reshape(-1)[flat]
    if not isinstance(item, str):
        raise ValueError(f"text: {where} holds {item!r}, which is no text; errors='coerce' "
                         f"gives missing rows instead")
    raise ValueError(f"text: {where}, {item!r}: {reason}")
