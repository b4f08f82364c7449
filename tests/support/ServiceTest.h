// A fixture for code that uses the engine's services: an empty home and an empty pack, the log kept in memory, and
// everything back in its first state afterwards.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/service/Files.h"
#include "engine/service/RenderThread.h"
#include "tests/support/TempDir.h"

class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        mOldLog = engine::setLogSink([this](engine::LogLevel, std::string_view line) { log.append(line) += '\n'; });
        mOldMissing =
            engine::setMissingAssetSink([this](engine::Asset, std::string_view name) { missing.emplace_back(name); });
        engine::Files::setWritablePath(home.path());
        engine::Files::setResourceDirectory(pack.path());
    }

    ~ServiceTest() override {
        engine::Application::end();
        engine::setLogSink(mOldLog);
        engine::setMissingAssetSink(mOldMissing);
    }

    // Waits for the requests and updates under way, and runs their callbacks.
    static void deliverAnswers() {
        ASSERT_TRUE(engine::BackgroundWork::waitForAll(60));
        engine::RenderThread::runPosted();
    }

    TempDir home;
    TempDir pack;
    std::string log;
    std::vector<std::string> missing;

private:
    engine::LogSink mOldLog;
    engine::MissingAssetSink mOldMissing;
};
