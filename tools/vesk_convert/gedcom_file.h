// --from gedcom-file: the DATE lines of a GEDCOM file converted, every other
// byte written back as it came.
#pragma once

#include "tools/vesk_convert/conversion_run.h"

namespace vesk::convert {

// Reads the whole file from in; an exit status.
int runGedcomFile(Run& run, const Options& options, ByteSource& in);

}  // namespace vesk::convert
