// Parsing a table of 5 MB, which is to run at 50 MB/s or better.
#include <string>

#include <benchmark/benchmark.h>

#include "core/table/DBFile.h"
#include "engine/base/Log.h"

namespace {

// Shaped like the item and skill tables: mostly small numbers, a few texts that repeat and a few that don't.
std::string tableOf(std::size_t bytes) {
    std::string table =
        "Id\tName\tLevel\tQuality\tPrice\tRate\tIcon\tNext\tFlags\tDrops\tOwner\tNote\r\n"
        "INT\tSTRING\tINT\tINT\tINT\tFLOAT\tSTRING\tINT\tUINT\tSTRING\tUINT64\tSTRING\r\n";
    for (int row = 0; table.size() < bytes; ++row) {
        table +=
            engine::concat(10'000'000 + row, "\tBlade of Realm ", row, '\t', row % 100, '\t', row % 6, '\t', row * 7,
                           '\t', row % 9, ".25\ticon_", row % 400, ".png\t-1\t", row % 4'096, '\t', row % 50, '|',
                           row % 31, "\t0\tRaises attack by ", row % 2'000, " for three rounds.\r\n");
    }
    return table;
}

void parseTable(benchmark::State& state) {
    const std::string bytes = tableOf(5'000'000);
    for ([[maybe_unused]] auto iteration : state) {
        DBFile table;
        if (!table.CreateDBFromMemory(bytes)) state.SkipWithError("the table did not load");
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}
BENCHMARK(parseTable)->Unit(benchmark::kMillisecond);

}  // namespace
