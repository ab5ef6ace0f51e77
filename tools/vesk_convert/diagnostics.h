// Every line vesk-convert writes to standard error: the program's name, the
// message made printable (an input's bytes may stand anywhere in it), a
// line end. Nothing else writes there, so that no message can carry a
// control character or a byte that is not UTF-8 to the reader's terminal.
#pragma once

#include <string>
#include <string_view>

#include "tools/vesk_convert/io.h"

namespace vesk::convert {

void writeDiagnostic(Sink& err, std::string_view message);
// "cannot write the output: No space left on device".
std::string writeError(const Sink& out);

}  // namespace vesk::convert
