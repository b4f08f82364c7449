/*
 * Picks and creates the home directory, locks it, and then sends the program's log there for as
 * long as the object lives. The lock comes before the log file is opened or shortened, so a second
 * game can't cut the log of the first. The sink holds a pointer to this object, and the destructor
 * puts the earlier sink back.
 */
#include "desktop/Home.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/base/HomeLock.h"
#include "engine/service/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogFile = engine::HomeLock::kFile;
constexpr std::uintmax_t kMaxOldLogSize = 1 << 20;
constexpr std::size_t kMaxShownLines = 1'000;
constexpr std::array kLevelNames{"info", "warning", "error"};

std::string defaultDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and HOME is tried
    // instead.
    if (data && *data == '/') return std::string(data) + "/lumo";
    const char* user = std::getenv("HOME");
    if (user && *user) return std::string(user) + "/.local/share/lumo";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; choose a directory with --home");
}

}  // namespace

Home::Home(const std::string& directory) : mPath(fs::absolute(directory.empty() ? defaultDirectory() : directory)) {
    engine::Files::createDirectory(mPath);
    // Two writers in one home would overwrite each other's settings and progress.
    mLock = engine::HomeLock::take(mPath);
    // Appending matters for the shortening below: the next write lands at the file's new end. The
    // "e" keeps child processes from inheriting the file.
    mLog.reset(std::fopen(path(kLogFile).c_str(), "ae"));
    if (!mLog) throw std::system_error(errno, std::generic_category(), "can't write to the home directory " + mPath);
    std::error_code error;
    // On failure file_size returns the largest value there is, which would pass the comparison;
    // hence the look at error after it.
    if (fs::file_size(path(kLogFile), error) > kMaxOldLogSize && !error) fs::resize_file(path(kLogFile), 0, error);
    mPreviousSink = engine::setLogSink([this](engine::LogLevel level, std::string_view line) { log(level, line); });
}

Home::~Home() {
    // Done while mLog is still open, since the members are destroyed after this body.
    engine::setLogSink(std::move(mPreviousSink));
}

void Home::log(engine::LogLevel level, std::string_view line) {
    const auto text = fmt::format("{}: {}\n", kLevelNames.at(static_cast<std::size_t>(level)), line);
    const auto stamped = fmt::format("{:%F %T} {}", fmt::gmtime(engine::Clock::unixSeconds()), text);
    std::fputs(stamped.c_str(), mLog.get());
    std::fflush(mLog.get());
    // The text is compared without its time, so a warning that repeats later is recognised. After
    // 1000 different lines nothing more goes to standard error, though the file still gets
    // everything.
    if (level != engine::LogLevel::Info && mShownLines.size() < kMaxShownLines && mShownLines.insert(text).second) {
        std::fputs(text.c_str(), stderr);
    }
}

}  // namespace desktop
