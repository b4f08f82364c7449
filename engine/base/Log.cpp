/*
 * Routes log lines and missing-asset reports to two replaceable sinks under one lock.
 * reportMissing() first logs a warning through writeLog() and then calls the asset sink, so both
 * sinks run with the lock held.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

struct Sinks {
    // Recursive because reportMissing() still holds it when its warning reaches writeLog(), which
    // locks again; a plain mutex would deadlock there.
    std::recursive_mutex mutex;
    LogSink log;
    MissingAssetSink missing;
};

// Never destroyed, because a detached thread may log while the process ends.
Sinks& sinks() {
    static auto* instance = new Sinks;
    return *instance;
}

// Both tables are indexed by enumerator value, so their order must follow LogLevel and Asset; at()
// throws for a value past the end.
constexpr std::array kLevelNames{"info", "warning", "error"};
constexpr std::array kAssetNames{"picture", "sprite sheet", "font",           "sound",
                                 "text",    "layout",       "layout binding", "table"};

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinks().mutex);
    return std::exchange(sinks().log, std::move(sink));
}

MissingAssetSink setMissingAssetSink(MissingAssetSink sink) {
    const std::scoped_lock lock(sinks().mutex);
    return std::exchange(sinks().missing, std::move(sink));
}

void writeLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinks().mutex);
    if (sinks().log) {
        sinks().log(level, line);
    } else {
        fmt::print(stderr, "{}: {}\n", kLevelNames.at(static_cast<std::size_t>(level)), line);
    }
}

void reportMissing(Asset kind, std::string_view name) {
    const std::scoped_lock lock(sinks().mutex);
    logWarning("missing or damaged ", kAssetNames.at(static_cast<std::size_t>(kind)), ": ", name);
    if (sinks().missing) sinks().missing(kind, name);
}

}  // namespace engine
