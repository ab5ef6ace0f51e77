// Throughput of vesk-convert: consecutive days in every calendar (default
// variants) written in each format, the way a whole range is converted;
// every second day, where no day follows the one before it; a CSV file
// with a column of dates converted; templates; CSV to a regular file,
// written behind and in turn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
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

// A run of arguments over 100000 days, into the sink made for each.
using MakeSink = std::unique_ptr<vesk::convert::Sink> (*)(std::FILE*);

void convertArgs(benchmark::State& state, std::vector<std::string_view> args, MakeSink make) {
    const std::vector<std::string_view> range = {"--range", "2000000", "2099999"};
    args.insert(args.begin(), range.begin(), range.end());
    for (auto _ : state) {
        std::FILE* file = std::tmpfile();
        {
            vesk::convert::StringLineSource in("");
            CountingSink err;
            const std::unique_ptr<vesk::convert::Sink> out = make(file);
            benchmark::DoNotOptimize(vesk::convert::runMain(args, in, *out, err));
        }
        std::fclose(file);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}

std::unique_ptr<vesk::convert::Sink> counted(std::FILE*) {
    return std::make_unique<CountingSink>();
}

template <vesk::convert::FileSink::Behind behind>
std::unique_ptr<vesk::convert::Sink> toFile(std::FILE* file) {
    return std::make_unique<vesk::convert::FileSink>(file, behind);
}

void BM_TemplateGregorian(benchmark::State& state) {
    convertArgs(state, {"--to", "gregorian", "--format", "%-Y-%-m-%-d"}, counted);
}
void BM_TemplateManyFields(benchmark::State& state) {
    convertArgs(state,
                {"--calendars", "gregorian,hebrew,western/gb", "--format",
                 "%d|%e|%m|%b|%B|%Y|%y|%F|%a|%A|%u|%w|%EY|%^B|%J|%K|%Q|%L|%EL|%i|%EC|%EF"},
                counted);
}
// Every calendar in CSV to a regular file, written behind or in turn.
void BM_CsvToFileBehind(benchmark::State& state) {
    convertArgs(state, {"--format", "csv"}, toFile<vesk::convert::FileSink::Behind::regularFile>);
}
void BM_CsvToFileInTurn(benchmark::State& state) {
    convertArgs(state, {"--format", "csv"}, toFile<vesk::convert::FileSink::Behind::never>);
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
BENCHMARK(BM_TemplateGregorian)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateManyFields)->Unit(benchmark::kMillisecond);
// Wall time: the writing thread's work is the point.
BENCHMARK(BM_CsvToFileBehind)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CsvToFileInTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
