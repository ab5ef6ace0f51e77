// The output buffer's cursor writes numbers as std::to_chars does, padded
// as date(1) pads them, and a buffer handed over keeps its bytes.
#include "tools/vesk_convert/out_buffer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vesk::convert {
namespace {

std::string written(auto write) {
    char text[64];
    Cursor w{text};
    write(w);
    return std::string(text, w.p);
}

std::string toChars(std::int64_t v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

TEST(OutBufferTest, NumbersAsToChars) {
    std::vector<std::int64_t> values = {std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max()};
    // Every count of digits at its edges, both signs.
    for (std::int64_t p = 1;; p *= 10) {
        for (std::int64_t v : {p - 1, p, p + 1, 2 * p - 1, 5 * p + 3})
            values.insert(values.end(), {v, -v});
        if (p == 1000000000000000000) break;  // the last power of ten an int64 holds
    }
    for (std::int64_t v = -20000; v <= 2000000; v += 7)
        values.push_back(v);
    for (std::int64_t v : values)
        ASSERT_EQ(written([v](Cursor& w) { w.number(v); }), toChars(v)) << v;
}

TEST(OutBufferTest, PaddedAsDateWrites) {
    struct Case {
        std::int64_t value;
        std::size_t width;
        char pad;
        const char* text;
    };
    const Case cases[] = {
        {7, 2, '0', "07"},     {7, 2, ' ', " 7"},        {-43, 4, '0', "-043"},
        {-43, 4, ' ', " -43"}, {12345, 4, '0', "12345"}, {-12345, 4, '0', "-12345"},
        {5, 3, '0', "005"},    {5, 0, '0', "5"},         {-5, 1, '0', "-5"},
        {0, 4, '0', "0000"},   {99, 2, ' ', "99"},       {100, 2, '0', "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(written([&c](Cursor& w) { w.padded(c.value, c.width, c.pad); }), c.text)
            << c.value << " " << c.width << " '" << c.pad << "'";
}

TEST(OutBufferTest, SwapTradesBytesAndRoom) {
    OutBuffer a, b;
    a.append("first");
    b.append(std::string(10000, 'x'));
    a.swap(b);
    EXPECT_EQ(a.view(), std::string(10000, 'x'));
    EXPECT_EQ(b.view(), "first");
    b.clear();
    b.append("again");
    EXPECT_EQ(b.view(), "again");
}

}  // namespace
}  // namespace vesk::convert
