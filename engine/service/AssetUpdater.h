// Asks a resource service for its newest version, and downloads and unpacks a zip package over the storage directory.
// A package is applied whole or not at all, and the updater removes its own temporary files when it fails.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/service/Unzip.h"

namespace engine {

// Called on the render thread, never from inside a call to the updater and never after the updater is gone.
class AssetUpdaterDelegate {
public:
    enum class ErrorCode { CreateFile = 0, Network = 1, NoNewVersion = 2, Uncompress = 3 };

    virtual ~AssetUpdaterDelegate() = default;
    virtual void onError(ErrorCode code) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

class AssetUpdater {
public:
    using ErrorCode = AssetUpdaterDelegate::ErrorCode;

    // Keys of the user store: the version in use, and that of a package downloaded but not yet applied.
    static constexpr const char* kVersionKey = "current-version-code";
    static constexpr const char* kDownloadedVersionKey = "downloaded-version-code";

    explicit AssetUpdater(AssetUpdaterDelegate& delegate);
    // Abandons an update under way.
    ~AssetUpdater();

    void setVersionFileUrl(std::string url) { mVersionFileUrl = std::move(url); }
    void setPackageUrl(std::string url) { mPackageUrl = std::move(url); }
    void setStoragePath(std::string directory);
    void setConnectionTimeout(int seconds) { mConnectionTimeout = seconds; }
    // The most that a package may hold, packed or unpacked.
    void setSizeLimit(std::uint64_t bytes) { mSizeLimit = bytes; }
    // A package with a file that fails the check is refused as a damaged one. It runs on another thread.
    void setFileCheck(FileCheck check) { mFileCheck = std::move(check); }

    // The version of the resources in use; empty when none is stored.
    std::string version() const;

    // Fetches the version file, blocking. True when it names another version; otherwise the delegate later hears of
    // NoNewVersion or Network.
    bool checkUpdate();
    bool checkFailed() const { return mCheckFailed; }

    // Starts fetching and applying the version that the last check found. Does nothing while an update is under way.
    void update();

    // Removes the downloaded package, unless an update is working on it.
    void deletePackage();

private:
    class Job;

    void report(ErrorCode code);
    void recordDownload(const std::string& version);
    void finish(const std::string& version, std::optional<ErrorCode> failure);
    bool apply(const std::string& version);
    std::string packagePath() const { return mStoragePath + ".zip"; }
    std::string stagingPath() const { return mStoragePath + ".new"; }

    AssetUpdaterDelegate& mDelegate;
    std::string mVersionFileUrl;
    std::string mPackageUrl;
    std::string mStoragePath;
    std::string mNewVersion;
    int mConnectionTimeout = 5;
    std::uint64_t mSizeLimit = std::uint64_t{1} << 30;
    FileCheck mFileCheck;
    bool mCheckFailed = false;
    std::shared_ptr<AssetUpdater*> mSelf;  // posted callbacks hold it weakly
    std::unique_ptr<Job> mJob;
};

}  // namespace engine
