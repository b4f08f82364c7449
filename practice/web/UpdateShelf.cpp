#include "practice/web/UpdateShelf.h"

#include "engine/base/Log.h"
#include "practice/io/SaveFile.h"

namespace practice {
namespace {

constexpr std::string_view kVersionFile = "version.txt";
constexpr std::string_view kPackageEnding = "--2N.zip";
// What a client holds until its first update.
constexpr std::string_view kShippedVersion = "0.0.0";

bool isPackageName(std::string_view name) {
    return name.ends_with(kPackageEnding) && name.find('\0') == std::string_view::npos;
}

}  // namespace

void UpdateShelf::publish(std::string_view version, std::string_view zip, std::string_view fromVersion) const {
    replaceFile(engine::concat(mFolder, "/", fromVersion, kPackageEnding), zip);
    replaceFile(engine::concat(mFolder, "/", kVersionFile), version);
}

WebAnswer UpdateShelf::answer(const WebRequest& request) const {
    // Only the last part of the path is used, so no request can lead out of the folder.
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    const std::string path = mFolder + "/" + name;
    if (name == kVersionFile) return {HttpStatus::Ok, readFile(path).value_or(std::string(kShippedVersion))};
    if (!isPackageName(name)) return {};
    const auto package = readFile(path);
    return package ? WebAnswer{HttpStatus::Ok, *package} : WebAnswer{};
}

}  // namespace practice
