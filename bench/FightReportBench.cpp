// A fight report through the frame reader into its pooled message, against a memcpy of the same bytes. For 1 MB the
// `ratio` counter should stay at or below 20; 10 kB should take at most 100 microseconds; neither may allocate.
#include <cstring>

#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "net/FrameReader.h"
#include "server/Common/Frame.h"
#include "server/Common/InputStream.h"
#include "tests/support/FightReports.h"

namespace {

void decodeFightReport(benchmark::State& state) {
    const Bytes frame = encodeFrame(fightReportOfSize(static_cast<std::size_t>(state.range(0))));
    Bytes copy(frame.size());
    FrameReader reader;
    InputStream input(reader.ringSizeNeeded(), reader.ringSizeNeeded());
    benchmark::IterationCount reports = 0;
    const FrameReader::Handler count = [&reports](const Packet&) { return ++reports > 0; };

    // The pooled message has held the largest report before.
    input.Write(encodeFrame(fightReportOfSize(reader.ringSizeNeeded() - FrameHeader::kSize - 1)));
    reader._ProcessPacketData(input, count);

    double decodeSeconds = 0;
    double copySeconds = 0;
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        input.Write(frame);
        const std::size_t before = allocationCount();
        const double seconds = secondsOf([&] { reader._ProcessPacketData(input, count); });
        allocations += allocationCount() - before;
        state.SetIterationTime(seconds);
        decodeSeconds += seconds;
        copySeconds += secondsOf([&] {
            std::memcpy(copy.data(), frame.data(), frame.size());
            benchmark::ClobberMemory();
        });
    }
    if (reports != state.iterations() + 1) state.SkipWithError("a report was rejected");
    state.counters["ratio"] = decodeSeconds / copySeconds;
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(decodeFightReport)->Arg(10'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
