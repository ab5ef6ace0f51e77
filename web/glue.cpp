// The page's way into the library: a plain C interface of integers and byte
// buffers. Every answer is UTF-8 (JSON or the converter's own output)
// written into a buffer the caller owns; a call returns the bytes it needs,
// and writes them only when they fit, so the caller grows its buffer and
// asks again. Nothing is kept between calls.
#include <emscripten/emscripten.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/io.h"
#include "tools/vesk_convert/program.h"
#include "tools/vesk_convert/text_utils.h"
#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace {

using vesk::convert::appendInt;
using vesk::convert::appendJsonString;

int answer(const std::string& text, char* out, int cap) {
    if (text.size() > 0x7FFFFFFFu) return -1;
    const int n = static_cast<int>(text.size());
    if (out != nullptr && n <= cap) std::memcpy(out, text.data(), text.size());
    return n;
}

std::string_view bytes(const char* p, int n) {
    return p == nullptr || n <= 0 ? std::string_view{} : std::string_view(p, n);
}

void appendVariant(std::string& s, vesk::Variant v) {
    s += "{\"key\": ";
    appendJsonString(s, vesk::variant_key(v));
    s += ", \"part\": ";
    appendJsonString(s, vesk::variant_part(v));
    s += ", \"name\": ";
    appendJsonString(s, vesk::variant_name(v));
    s += ", \"number\": ";
    appendInt(s, v.number);
    s += '}';
}

}  // namespace

extern "C" {

// A key as vesk-convert reads it: a calendar's key alone is its default
// variant (the civil reckoning of the Islamic calendar).
bool variantOf(std::string_view key, vesk::Variant& v) noexcept {
    if (!vesk::parse_variant_key(key, v)) return false;
    if (key.find('/') == std::string_view::npos) v = vesk::default_variant(v.calendar);
    return true;
}

// The calendars of the library with their variants, and the Western regions,
// in the library's order: whatever the library holds, the page lists.
EMSCRIPTEN_KEEPALIVE int vesk_web_catalog(char* out, int cap) noexcept {
    std::string s = "{\"version\": ";
    appendJsonString(s, vesk::version());
    s += ", \"firstDay\": ";
    appendInt(s, vesk::first_day);
    s += ", \"lastDay\": ";
    appendInt(s, vesk::last_day);
    s += ", \"jumpCountLimit\": ";
    appendInt(s, vesk::jump_count_limit);
    s += ", \"calendars\": [";
    bool first = true;
    for (int c = 0; c < 256; ++c) {
        const auto calendar = static_cast<vesk::Calendar>(c);
        if (vesk::calendar_key(calendar).empty()) continue;
        if (!first) s += ", ";
        first = false;
        s += "{\"key\": ";
        appendJsonString(s, vesk::calendar_key(calendar));
        s += ", \"name\": ";
        appendJsonString(s, vesk::calendar_name(calendar));
        s += ", \"variants\": [";
        for (int n = 1; n <= vesk::variant_count(calendar) && n < 256; ++n) {
            if (n > 1) s += ", ";
            appendVariant(s, vesk::Variant{calendar, static_cast<std::uint8_t>(n)});
        }
        s += "]}";
    }
    s += "], \"units\": [";
    for (int u = 0; u <= static_cast<int>(vesk::Unit::century); ++u) {
        if (u > 0) s += ", ";
        appendJsonString(s, vesk::unit_key(static_cast<vesk::Unit>(u)));
    }
    s += "]}";
    return answer(s, out, cap);
}

// The variant a key names, as {"key": ..., "calendar": ...}, or {} when the
// key names none (the library's reading of keys, letter case ignored).
EMSCRIPTEN_KEEPALIVE int vesk_web_variant(const char* key, int key_len, char* out,
                                          int cap) noexcept {
    vesk::Variant v;
    std::string s = "{}";
    if (variantOf(bytes(key, key_len), v) && vesk::is_valid(v)) {
        s = "{\"key\": ";
        appendJsonString(s, vesk::variant_key(v));
        s += ", \"calendar\": ";
        appendJsonString(s, vesk::calendar_key(v.calendar));
        s += '}';
    }
    return answer(s, out, cap);
}

// count steps of the unit (its position in the catalog's units) from day in
// the variant key names: {"status": "valid", "day": ...}, the day of the
// last step that held on a refusal.
EMSCRIPTEN_KEEPALIVE int vesk_web_jump(const char* key, int key_len, int day, int unit, int count,
                                       char* out, int cap) noexcept {
    vesk::Variant v;
    vesk::JumpResult r;
    r.day = day;
    if (variantOf(bytes(key, key_len), v) && unit >= 0 &&
        unit <= static_cast<int>(vesk::Unit::century)) {
        const vesk::DateResult from = vesk::to_date(v, day);
        if (from.ok()) r = vesk::jump(v, day, from.date, static_cast<vesk::Unit>(unit), count);
    }
    std::string s = "{\"status\": ";
    appendJsonString(s, vesk::status_key(r.status));
    s += ", \"day\": ";
    appendInt(s, r.ok() ? r.day : day);
    s += '}';
    return answer(s, out, cap);
}

// text read as a date of the variant key names, by the library's reader:
// {"status": "ok", "day": ..., "variant": ...}, or the status with the
// sentence that says why ("message") and, for a date that names no day,
// the refusal's key ("dateStatus"). year_count: how a plain Western year
// counts, 0 from 1 January, 1 as the region's legal year, else unsaid.
EMSCRIPTEN_KEEPALIVE int vesk_web_parse(const char* key, int key_len, const char* text,
                                        int text_len, int year_count, char* out, int cap) noexcept {
    constexpr std::string_view statuses[] = {"ok", "unreadable", "no_such_day", "out_of_memory"};
    vesk::Variant v;
    vesk::ParseResult r;
    vesk::ParseOptions options;
    // The page writes its dates day first, and reads them back so: a year
    // of two digits is the year it says, as with vesk-convert --order dmy.
    options.order = vesk::DateOrder::dmy;
    if (year_count == 0 || year_count == 1) {
        options.has_year_count = true;
        options.year_count =
            year_count == 0 ? vesk::YearCount::january : vesk::YearCount::historical;
    }
    if (variantOf(bytes(key, key_len), v)) {
        r = vesk::parse_date(v, bytes(text, text_len), options);
    } else {
        r.message = "no such calendar";
    }
    const auto at = static_cast<std::size_t>(r.status);
    std::string s = "{\"status\": ";
    appendJsonString(s, at < std::size(statuses) ? statuses[at] : "unreadable");
    s += ", \"day\": ";
    appendInt(s, r.day);
    s += ", \"variant\": ";
    appendJsonString(s, r.ok() ? vesk::variant_key(r.variant) : std::string_view{});
    s += ", \"dateStatus\": ";
    appendJsonString(s, vesk::status_key(r.date_status));
    s += ", \"message\": ";
    appendJsonString(s, r.message);
    s += '}';
    return answer(s, out, cap);
}

// vesk-convert run with the arguments (separated by NUL bytes) and the given
// standard input: its standard output, then its standard error from *err_at
// on; its exit status in *status.
EMSCRIPTEN_KEEPALIVE int vesk_web_convert(const char* args, int args_len, const char* in,
                                          int in_len, char* out, int cap, int* err_at,
                                          int* status) noexcept {
    std::vector<std::string_view> list;
    const std::string_view all = bytes(args, args_len);
    for (std::size_t at = 0; at < all.size();) {
        std::size_t end = all.find('\0', at);
        if (end == std::string_view::npos) end = all.size();
        list.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    vesk::convert::StringLineSource input{std::string(bytes(in, in_len))};
    vesk::convert::StringSink output, errors;
    const int exit = vesk::convert::runMain(list, input, output, errors);
    if (status != nullptr) *status = exit;
    if (err_at != nullptr) *err_at = static_cast<int>(output.text().size());
    return answer(output.text() + errors.text(), out, cap);
}

}  // extern "C"
