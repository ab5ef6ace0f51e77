"""The Python side of the column results: masked views, dicts and pandas
frames of vesk.DateColumns and vesk.DayColumns, and the element-wise forms
of the name and calendar functions."""

from __future__ import annotations

from typing import Any, Callable, Optional

import numpy as np

from vesk import _inputs, _vesk


def masked(values: np.ndarray[Any, Any], ok: np.ndarray[Any, Any]) -> np.ma.MaskedArray[Any, Any]:
    """values, masked where not ok."""
    return np.ma.MaskedArray(values, mask=~ok)


def date_dict(columns: Any) -> dict[str, Any]:
    out = {"day": columns.day, "month": columns.month, "year": columns.year,
           "leap": columns.leap}
    if columns.hebrew_year_length is not None:
        out["hebrew_year_length"] = columns.hebrew_year_length
    out["status"] = columns.status
    out["ok"] = columns.ok
    return out


def day_dict(columns: Any) -> dict[str, Any]:
    return {"day": columns.day, "status": columns.status, "ok": columns.ok}


def _flat(columns: Any) -> None:
    if columns.status.ndim != 1:
        raise ValueError(f"to_pandas() needs a result of one dimension, not {columns.shape}")


def _nullable(values: np.ma.MaskedArray[Any, Any], dtype: str) -> Any:
    """A pandas nullable array (Int64 or boolean) of a masked array."""
    import pandas

    data, mask = np.ma.getdata(values), np.ma.getmaskarray(values).copy()
    if dtype == "boolean":
        return pandas.arrays.BooleanArray(data.astype(bool), mask)
    return pandas.arrays.IntegerArray(data.astype(np.int64), mask)


def _frame(columns: Any, parts: dict[str, Any]) -> Any:
    import pandas

    parts["status"] = columns.status
    parts["ok"] = columns.ok
    return pandas.DataFrame(parts, index=columns.index)


def date_frame(columns: Any) -> Any:
    _flat(columns)
    import pandas

    names = month_names_of(columns.variant, columns.month, None)
    parts: dict[str, Any] = {
        "day": _nullable(columns.day, "Int64"), "month": _nullable(columns.month, "Int64"),
        "year": _nullable(columns.year, "Int64"),
        "month_name": pandas.Categorical(names, categories=_vesk.month_names(columns.variant)
                                         or None),
        "leap": _nullable(columns.leap, "boolean")}
    if columns.hebrew_year_length is not None:
        parts["hebrew_year_length"] = _nullable(columns.hebrew_year_length, "Int64")
    return _frame(columns, parts)


def day_frame(columns: Any) -> Any:
    _flat(columns)
    return _frame(columns, {"day": _nullable(columns.day, "Int64")})


def datetime64(columns: Any) -> np.ndarray[Any, Any]:
    """The days as datetime64[D], NaT where refused."""
    days = np.ma.getdata(columns.day).astype(np.int64) - _inputs.UNIX_EPOCH_DAY
    out: np.ndarray[Any, Any] = days.astype("datetime64[D]")
    out[~columns.ok] = np.datetime64("NaT")
    return out


def _element_wise(values: Any, name: str, function: Callable[[int], Any],
                  dtype: Any) -> Any:
    """function of each distinct value of a column (a column of dates holds
    few distinct years and months), masked where the input had none."""
    [flat], status, index = _inputs.columns([values], [name], "coerce")
    given = status == 0 if status is not None else np.ones(flat.shape, bool)
    distinct, inverse = np.unique(np.where(given, flat, flat[given][0] if given.any() else 0),
                                  return_inverse=True)
    results = [function(int(v)) for v in distinct] if given.any() else []
    table = np.array(results, dtype=dtype) if results else np.zeros(0, dtype)
    out = table[inverse.reshape(flat.shape)] if results else np.zeros(flat.shape, dtype)
    if dtype is object:
        out = out.astype(object)
        out[~given] = None
        return _with_index(out, index)
    return _with_index(np.ma.MaskedArray(out, mask=~given), index)


def _with_index(values: Any, index: Any) -> Any:
    if index is None:
        return values
    import pandas

    if isinstance(values, np.ma.MaskedArray):
        dtype = {"b": "boolean"}.get(values.dtype.kind, "Int64")
        values = _nullable(values, dtype)
    return pandas.Series(values, index=index)


def _valid_month(variant: str, month: int) -> Optional[str]:
    if not 1 <= month <= _vesk.month_positions(variant):
        return None
    return _vesk.month_name(variant, month)


def month_names_of(calendar: Any, months: Any, variant: Any) -> Any:
    key = _vesk.variant_key(calendar, variant)
    return _element_wise(months, "month", lambda m: _valid_month(key, m), object)


def weekdays(days: Any) -> Any:
    [flat], status, index = _inputs.columns([days], ["day"], "coerce")
    given = status == 0 if status is not None else np.ones(flat.shape, bool)
    return _with_index(np.ma.MaskedArray(np.mod(flat, 7).astype(np.int8), mask=~given), index)


def weekday_names(weekdays: Any) -> Any:
    return _element_wise(weekdays, "weekday",
                         lambda w: _vesk.weekday_name(w) if 0 <= w <= 6 else None, object)


def leap_years(calendar: Any, years: Any, variant: Any) -> Any:
    key = _vesk.variant_key(calendar, variant)
    return _element_wise(years, "year",
                         lambda y: _vesk.is_leap_year(key, y) if abs(y) < 2**31 else False, bool)


def month_lengths(calendar: Any, months: Any, years: Any, variant: Any) -> Any:
    key = _vesk.variant_key(calendar, variant)
    positions = _vesk.month_positions(key)
    [m, y], status, index = _inputs.columns([months, years], ["month", "year"], "coerce")
    pairs = (m.astype(np.int64) << 32) ^ (y.astype(np.int64) & 0xFFFFFFFF)

    def length(pair: int) -> int:
        month, year = pair >> 32, np.int64(pair & 0xFFFFFFFF).astype(np.int32)
        if not 1 <= month <= positions:
            return 0
        return _vesk.month_length(key, int(month), int(year))

    fits = (np.abs(m) < 2**31) & (np.abs(y) < 2**31)
    if status is None:
        status = np.zeros(m.shape, np.int16)
    status = np.where(fits, status, _inputs.NOT_REPRESENTABLE)
    return _element_wise(np.ma.MaskedArray(np.where(fits, pairs, 0), mask=status != 0)
                         if index is None else _series(pairs, status, index),
                         "month", length, np.int32)


def _series(values: np.ndarray[Any, Any], status: np.ndarray[Any, Any], index: Any) -> Any:
    import pandas

    masked_values: Any = np.ma.MaskedArray(np.where(status == 0, values, 0), mask=status != 0)
    return pandas.Series(_nullable(masked_values, "Int64"), index=index)


def western_dict(day: Any, month: Any, year: Any, historical: Any, style: Any, styles: Any,
                 status: Any, ok: Any, variant: str, index: Any) -> dict[str, Any]:
    """The Western dates of a column: masked arrays (Series with the input's
    index), a key of the style per row."""
    refused = ~ok
    keys = np.array(list(styles) + [None], dtype=object)[np.where(ok, style, len(styles))]
    out = {"day": masked(day, ok), "month": masked(month, ok), "year": masked(year, ok),
           "historical_year": masked(historical, ok),
           "double_dated": np.ma.MaskedArray(historical != year, mask=refused),
           "style": keys, "variant": variant, "status": status, "ok": ok}
    if index is not None and np.ndim(status) == 1:
        import pandas

        for name in ("day", "month", "year", "historical_year", "double_dated"):
            out[name] = _with_index(out[name], index)
        for name in ("style", "status", "ok"):
            out[name] = pandas.Series(out[name], index=index)
    return out
