// Throughput of vesk-convert: consecutive days in every calendar (default
// variants) written in each format, the way a whole range is converted;
// every second day, where no day follows the one before it; and a CSV file
// with a column of dates converted.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/vesk_convert/program.h"

namespace {

class CountingSink : public vesk::convert::Sink {
  public:
    bool write(std::string_view text) override {
        bytes += text.size();
        return true;
    }
    std::size_t bytes = 0;
};

void convertRange(benchmark::State& state, vesk::convert::Format format, int step) {
    vesk::convert::Options options;
    options.format = format;
    options.hasRange = true;
    options.step = step;
    const int days = 100000;
    options.rangeFirst = "2000000";
    options.rangeLast = std::to_string(2000000 + days * step - 1);
    for (auto _ : state) {
        vesk::convert::StringLineSource in("");
        CountingSink out, err;
        benchmark::DoNotOptimize(vesk::convert::runConverter(options, in, out, err));
        benchmark::DoNotOptimize(out.bytes);
    }
    state.SetItemsProcessed(state.iterations() * days);
}

void BM_CsvConsecutiveDays(benchmark::State& state) {
    convertRange(state, vesk::convert::Format::Csv, 1);
}
void BM_CsvEverySecondDay(benchmark::State& state) {
    convertRange(state, vesk::convert::Format::Csv, 2);
}
void BM_JsonConsecutiveDays(benchmark::State& state) {
    convertRange(state, vesk::convert::Format::Json, 1);
}
void BM_JsonEverySecondDay(benchmark::State& state) {
    convertRange(state, vesk::convert::Format::Json, 2);
}
void BM_TextConsecutiveDays(benchmark::State& state) {
    convertRange(state, vesk::convert::Format::Text, 1);
}
void BM_TextEverySecondDay(benchmark::State& state) {
    convertRange(state, vesk::convert::Format::Text, 2);
}

// Rows of a spreadsheet, a Gregorian date each among other cells.
void BM_CsvColumnRows(benchmark::State& state) {
    const int rows = 20000;
    std::string file = "name,date,place\n";
    for (int i = 0; i < rows; ++i)
        file += "\"Person " + std::to_string(i) + "\"," + std::to_string(1 + i % 28) + " " +
                std::to_string(1 + i % 12) + " " + std::to_string(1000 + i % 1000) + ",Rome\n";
    std::vector<std::string_view> args = {"--from", "gregorian", "--csv-column", "date"};
    for (auto _ : state) {
        vesk::convert::StringLineSource in(file);
        CountingSink out, err;
        benchmark::DoNotOptimize(vesk::convert::runMain(args, in, out, err));
        benchmark::DoNotOptimize(out.bytes);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

BENCHMARK(BM_CsvConsecutiveDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvEverySecondDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonConsecutiveDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonEverySecondDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextConsecutiveDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextEverySecondDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvColumnRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
