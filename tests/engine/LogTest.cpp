/*
 * Checks that reportMissing hands an asset's name to both the log sink and the missing-asset sink.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

TEST(Log, AMissingAssetIsLoggedByNameAndReported) {
    std::string logged;
    std::string reported;
    const auto oldLog = engine::setLogSink([&](engine::LogLevel, std::string_view line) { logged = line; });
    const auto oldMissing = engine::setMissingAssetSink([&](engine::Asset, std::string_view name) { reported = name; });
    engine::reportMissing(engine::Asset::Picture, "gone.png");
    // Both sinks refer to locals, so the old ones go back before the test ends.
    engine::setLogSink(oldLog);
    engine::setMissingAssetSink(oldMissing);

    EXPECT_EQ(logged, "missing or damaged picture: gone.png");
    EXPECT_EQ(reported, "gone.png");
}
