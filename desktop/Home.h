// The writable directory, held by one running game at a time, which shares it with its own practice server. While it is
// held, the log goes to its file lumo.log, and warnings and errors also go to standard error, each once.
#pragma once

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/HomeLock.h"
#include "engine/base/Log.h"

namespace desktop {

class Home {
public:
    // Creates the directory, or the user's default for an empty name. Throws std::runtime_error when it can't be
    // written to or is in use.
    explicit Home(const std::string& directory);
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;
    ~Home();

    const std::string& path() const { return mPath; }
    std::string path(std::string_view file) const { return (mPath + '/').append(file); }
    // For the practice server that the game runs, which writes to the same home.
    const std::shared_ptr<const engine::HomeLock>& lock() const { return mLock; }

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void log(engine::LogLevel level, std::string_view line);

    std::string mPath;
    std::shared_ptr<const engine::HomeLock> mLock;
    std::unique_ptr<std::FILE, Close> mLog;
    std::set<std::string, std::less<>> mShownLines;
    engine::LogSink mPreviousSink;
};

}  // namespace desktop
