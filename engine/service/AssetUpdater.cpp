#include "engine/service/AssetUpdater.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <fcntl.h>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/service/Files.h"
#include "engine/service/HttpTransfer.h"
#include "engine/service/RenderThread.h"
#include "engine/service/Unzip.h"
#include "engine/service/UserStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMaxVersionSize = 256;
constexpr std::size_t kLongestVersion = 64;
constexpr int kComplete = 100;

template <class Task>
void postTo(const std::weak_ptr<AssetUpdater*>& updater, Task task) {
    RenderThread::post([updater, task] {
        if (const auto alive = updater.lock()) task(**alive);
    });
}

// A version names a package and is kept in the settings, so it is a short line of printable characters.
bool isVersion(std::string_view text) {
    const auto printable = [](char character) { return character >= ' ' && character <= '~'; };
    return !text.empty() && text.size() <= kLongestVersion && std::ranges::all_of(text, printable);
}

bool copyTree(const std::string& from, const std::string& to, fs::copy_options how) {
    if (!Files::remove(to) || !Files::createDirectory(to)) return false;
    std::error_code error;
    fs::copy(from, to, how | fs::copy_options::recursive | fs::copy_options::skip_symlinks, error);
    return !error;
}

// In one step where the file system can.
bool swapDirectories(const std::string& first, const std::string& second) {
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return true;
    const auto move = [](const std::string& from, const std::string& to) {
        return std::rename(from.c_str(), to.c_str()) == 0;
    };
    const std::string spare = first + ".old";
    if (!Files::remove(spare) || !move(first, spare)) return false;
    if (!move(second, first)) {
        move(spare, first);
        return false;
    }
    move(spare, second);
    return true;
}

}  // namespace

// Builds the updated resources beside those in use, on a thread of its own.
class AssetUpdater::Job {
public:
    explicit Job(const AssetUpdater& updater)
        : mUpdater(updater.mSelf),
          mVersion(updater.mNewVersion),
          mStorage(updater.mStoragePath),
          mStaging(updater.stagingPath()),
          mPackage(updater.packagePath()),
          mDownloaded(UserStore::get(kDownloadedVersionKey) == mVersion && Files::exists(mPackage)),
          mFileCheck(updater.mFileCheck) {
        mTransfer.url = updater.mPackageUrl;
        mTransfer.connectTimeout = updater.mConnectionTimeout;
        mTransfer.sizeLimit = updater.mSizeLimit;
        mThread = std::jthread([this, work = BackgroundWork()](const std::stop_token& stop) {
            const auto failure = run(stop);
            // The file check may decode pictures, which leaves SDL's data for this thread.
            SDL_TLSCleanup();
            postTo(mUpdater, [version = mVersion, failure](AssetUpdater& owner) { owner.finish(version, failure); });
        });
    }

private:
    std::optional<ErrorCode> run(const std::stop_token& stop) {
        if (!Files::createDirectory(mStorage)) return ErrorCode::CreateFile;
        if (!mDownloaded) {
            if (const auto failure = download(stop)) return failure;
            postTo(mUpdater, [version = mVersion](AssetUpdater& owner) { owner.recordDownload(version); });
        }
        reportProgress(kComplete);
        const bool copied = copyTree(mStorage, mStaging, fs::copy_options::create_hard_links) ||
                            copyTree(mStorage, mStaging, fs::copy_options::none);
        if (!copied || !unzip(mPackage, mStaging, mTransfer.sizeLimit, stop, mFileCheck)) return ErrorCode::Uncompress;
        return std::nullopt;
    }

    std::optional<ErrorCode> download(const std::stop_token& stop) {
        // A pipe in the package's place would hold the download, and the game's end, until something read from it.
        std::error_code error;
        if (const auto status = fs::status(mPackage, error); fs::exists(status) && !fs::is_regular_file(status)) {
            return ErrorCode::CreateFile;
        }
        std::ofstream file(mPackage, std::ios::binary);
        if (!file) return ErrorCode::CreateFile;
        std::uint64_t received = 0;
        auto transfer = mTransfer;
        transfer.receiver = [&](std::string_view piece, std::uint64_t total) {
            received += piece.size();
            if (received < total) reportProgress(static_cast<int>(received * kComplete / total));
            return static_cast<bool>(file << piece);
        };
        const auto response = transfer.perform(stop);
        file.close();
        if (!file) return ErrorCode::CreateFile;
        if (response.succeeded) return std::nullopt;
        logWarning("can't download the package: ", response.error);
        return ErrorCode::Network;
    }

    void reportProgress(int percent) {
        if (std::exchange(mPercent, percent) == percent) return;
        postTo(mUpdater, [percent](AssetUpdater& owner) { owner.mDelegate.onProgress(percent); });
    }

    std::weak_ptr<AssetUpdater*> mUpdater;
    std::string mVersion;
    std::string mStorage;
    std::string mStaging;
    std::string mPackage;
    bool mDownloaded;
    FileCheck mFileCheck;
    HttpTransfer mTransfer;
    int mPercent = -1;
    std::jthread mThread;
};

AssetUpdater::AssetUpdater(AssetUpdaterDelegate& delegate)
    : mDelegate(delegate), mSelf(std::make_shared<AssetUpdater*>(this)) {}

AssetUpdater::~AssetUpdater() {
    if (!mJob) return;
    mJob.reset();
    Files::remove(stagingPath());
    deletePackage();
}

void AssetUpdater::setStoragePath(std::string directory) {
    while (directory.ends_with('/')) directory.pop_back();
    mStoragePath = std::move(directory);
}

std::string AssetUpdater::version() const {
    return UserStore::get(kVersionKey);
}

bool AssetUpdater::checkUpdate() {
    HttpTransfer transfer;
    transfer.url = mVersionFileUrl;
    transfer.connectTimeout = mConnectionTimeout;
    transfer.totalTimeout = mConnectionTimeout;
    transfer.sizeLimit = kMaxVersionSize;
    const auto response = transfer.perform();

    constexpr std::string_view blanks = " \t\r\n";
    const std::string_view body = response.body;
    const std::size_t first = std::min(body.find_first_not_of(blanks), body.size());
    const std::string newest(body.substr(first, body.find_last_not_of(blanks) + 1 - first));
    mCheckFailed = !isVersion(newest);
    mNewVersion = mCheckFailed || newest == version() ? std::string() : newest;
    if (mCheckFailed) {
        const char* fault = newest.empty() ? "it is empty" : "it holds no version";
        logWarning("can't fetch the version file: ", response.succeeded ? fault : response.error);
        report(ErrorCode::Network);
    } else if (mNewVersion.empty()) {
        report(ErrorCode::NoNewVersion);
    }
    return !mNewVersion.empty();
}

void AssetUpdater::update() {
    if (mJob) return;
    if (mNewVersion.empty()) return report(mCheckFailed ? ErrorCode::Network : ErrorCode::NoNewVersion);
    if (mStoragePath.empty()) return report(ErrorCode::CreateFile);
    mJob = std::make_unique<Job>(*this);
}

void AssetUpdater::deletePackage() {
    if (!mJob && !mStoragePath.empty()) Files::remove(packagePath());
}

void AssetUpdater::report(ErrorCode code) {
    postTo(mSelf, [code](AssetUpdater& updater) { updater.mDelegate.onError(code); });
}

void AssetUpdater::recordDownload(const std::string& version) {
    UserStore::set(kDownloadedVersionKey, version);
    UserStore::flush();
}

void AssetUpdater::finish(const std::string& version, std::optional<ErrorCode> failure) {
    mJob.reset();
    if (!failure && !apply(version)) failure = ErrorCode::Uncompress;
    recordDownload("");
    Files::remove(stagingPath());
    deletePackage();

    if (failure) return mDelegate.onError(*failure);
    mNewVersion.clear();
    mDelegate.onSuccess();
}

// Runs on the render thread, so that the game never reads half of each version.
bool AssetUpdater::apply(const std::string& version) {
    if (!swapDirectories(mStoragePath, stagingPath())) return false;
    const auto previous = UserStore::get(kVersionKey);
    UserStore::set(kVersionKey, version);
    if (UserStore::flush()) return true;

    UserStore::set(kVersionKey, previous);
    swapDirectories(mStoragePath, stagingPath());
    return false;
}

}  // namespace engine
