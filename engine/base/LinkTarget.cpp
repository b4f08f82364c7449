/*
 * Follows symbolic links one step at a time until the path is no longer a link, giving up after a
 * fixed number of steps.
 */
#include "engine/base/LinkTarget.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::optional<std::string> linkTarget(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int kMostLinks = 40;
    fs::path target = path;
    for (int link = 0; link < kMostLinks; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) return target.string();
        const fs::path next = fs::read_symlink(target, error);
        if (error) return target.string();
        // A relative link counts from its own directory: a/b leading to c gives a/c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

}  // namespace engine
