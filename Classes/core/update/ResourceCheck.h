// Keeps the resources current: asks the resource service for its version, has the engine download and unpack a newer
// package, and tells the update screen how that is going.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/service/AssetUpdater.h"

class ResourceCheck : public Singleton<ResourceCheck>, public engine::AssetUpdaterDelegate {
public:
    // From CreateFile on, these are the updater's own codes.
    enum class Error { Unchecked = -2, None = -1, CreateFile = 0, Network = 1, NoNewVersion = 2, Uncompress = 3 };

    // The version of the resources that come with the client.
    static constexpr std::string_view kShippedVersion = "0.0.0";

    // Where downloaded resources live, without a trailing slash.
    static std::string storagePath();

    void Initial();
    void Release();

    // Blocks. True when there is a newer version, and also when the service did not answer.
    bool checkVersion(const std::string& baseUrl);
    // Starts the download, if the last check found a newer version.
    void updateRes(const std::string& baseUrl);
    // Discards everything that was downloaded.
    void reset();

    std::string getVersion();
    int getProgress() const { return mProgress; }
    Error error() const { return mError; }
    // Whether a package has been unpacked and the tables rebuilt since the last check.
    bool isApplied() const { return mApplied; }

    void onError(ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;

private:
    engine::AssetUpdater& updater();

    std::unique_ptr<engine::AssetUpdater> mUpdater;
    bool mNeedsUpdate = false;
    bool mApplied = false;
    Error mError = Error::Unchecked;
    int mProgress = 0;
};
