#include "tools/vesk_convert/diagnostics.h"

#include <new>
#include <string>

#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

constexpr std::string_view Program = "vesk-convert: ";

bool plainAscii(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

}  // namespace

void writeDiagnostic(Sink& err, std::string_view message) {
    try {
        // What quotedForMessage escaped stays as it is: the escapes are
        // printable.
        std::string line(Program);
        appendPrintable(line, message);
        line.push_back('\n');
        err.write(line);
    } catch (const std::bad_alloc&) {
        // The message that says memory ran out must not need any.
        err.write(Program);
        err.write(plainAscii(message) ? message : "a message lost for want of memory");
        err.write("\n");
    }
    err.flush();
}

std::string writeError(const Sink& out) {
    const std::string why = out.error();
    return why.empty() ? "cannot write the output" : "cannot write the output: " + why;
}

}  // namespace vesk::convert
