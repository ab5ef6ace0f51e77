"""Conversions between historical calendars.

The functions and types are those of the compiled module vesk._vesk (see
help(vesk._vesk) for the conventions of the dates); this package adds the
pandas accessor (vesk.pandas) and the version of the distribution.
"""

import sys

from vesk._vesk import *  # noqa: F401,F403
from vesk._vesk import __doc__ as _compiled_doc
from vesk._vesk import __version__ as __version__

__doc__ = _compiled_doc

# The accessor Series.vesk where pandas is already loaded; `import
# vesk.pandas` registers it otherwise.
if "pandas" in sys.modules:
    from vesk import pandas as _pandas_accessor  # noqa: F401
