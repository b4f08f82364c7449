/*
 * Turns file names into paths and reads, writes and removes whole files. A lookup goes through the
 * search paths in order, then the resource directory, and remembers what it found; the setters
 * that could change the answer clear that memory. The functions that take a plain path use none of
 * the shared state.
 */
#include "engine/service/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/LinkTarget.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::string resourceDirectory;
    std::string writablePath;
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string, std::less<>> substitutes;
    // Holds hits only, so a file that was missing is found once it appears. A remembered path is
    // returned without another look at the disk.
    std::map<std::string, std::string, std::less<>> found;
};

State state;

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// An empty directory stays empty, as a slash would turn it into the root.
std::string withSlash(std::string_view directory) {
    std::string path(directory);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

std::string absoluteDirectory(std::string_view directory) {
    std::error_code error;
    return withSlash(fs::absolute(directory, error).string());
}

// Substitutes go by the name alone, whatever the folder. While a name has one, the pack's own file
// isn't tried, even if the substitute doesn't exist.
std::string pathInPack(std::string_view folder, std::string_view name) {
    if (const auto it = state.substitutes.find(name); it != state.substitutes.end()) return it->second;
    return state.resourceDirectory + withSlash(folder).append(name);
}

// With the search paths "/new" and "img" and the resource directory "/pack/", "a.png" is tried as
// "/new/a.png", "/pack/img/a.png" and "/pack/a.png".
std::string search(std::string_view name) {
    for (const auto& folder : state.searchPaths) {
        auto path = isAbsolute(folder) ? withSlash(folder).append(name) : pathInPack(folder, name);
        if (isFile(path)) return path;
    }
    const auto path = pathInPack("", name);
    return isFile(path) ? path : std::string();
}

// One write may take only part of the content or be interrupted by a signal, so it goes on with
// the rest until nothing is left.
bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void Files::setResourceDirectory(std::string_view directory) {
    state.resourceDirectory = absoluteDirectory(directory);
    clearLookupCache();
}

void Files::setWritablePath(std::string_view directory) {
    state.writablePath = absoluteDirectory(directory);
}

const std::string& Files::writablePath() {
    return state.writablePath;
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    state.searchPaths = std::move(paths);
    clearLookupCache();
}

const std::vector<std::string>& Files::searchPaths() {
    return state.searchPaths;
}

void Files::substitute(std::string name, std::string path) {
    state.substitutes.insert_or_assign(std::move(name), std::move(path));
    clearLookupCache();
}

std::string Files::fullPath(std::string_view name) {
    // An absolute name passes by the search paths, the substitutes and the remembered paths.
    if (isAbsolute(name)) return isFile(std::string(name)) ? std::string(name) : std::string();
    if (const auto it = state.found.find(name); it != state.found.end()) return it->second;
    auto path = search(name);
    if (!path.empty()) state.found.emplace(name, path);
    return path;
}

std::optional<std::string> Files::read(std::string_view name) {
    return readPath(fullPath(name));
}

void Files::clearLookupCache() {
    state.found.clear();
}

void Files::reset() {
    state = {};
}

std::optional<std::string> Files::readPath(const std::string& path) {
    // No file of the pack or of an update is larger, and a file is read whole: one that claims a terabyte, as a sparse
    // file may, would end the game for want of memory.
    constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 30;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::string content(size, '\0');
    // Fails if the file has become shorter since its size was taken. An empty file gives an empty
    // string, not nullopt.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

bool Files::writePath(const std::string& path, std::string_view content) {
    // A link stays, and what it leads to gets the content.
    const auto target = linkTarget(path);
    if (!target) {
        errno = ELOOP;
        return false;
    }
    // The draft lies beside the target, so the rename stays within one file system and replaces
    // the file in one step. mkstemp fills in the X's and opens the file to its owner alone.
    std::string draft = *target + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) return false;
    // The content has to reach the disk before the rename, or a crash could leave the new file in
    // place without its data.
    const bool written = writeAll(file, content) && ::fdatasync(file) == 0;
    // close comes first in the chain so that the draft is closed even when writing failed.
    const bool replaced = ::close(file) == 0 && written && std::rename(draft.c_str(), target->c_str()) == 0;
    if (!replaced) {
        // unlink may change errno, and the caller is to see why the replacement failed.
        const int cause = errno;
        ::unlink(draft.c_str());
        errno = cause;
    }
    return replaced;
}

// For "/a/b" it tries "/", "/a" and "/a/b". Errors of mkdir are ignored, since a part that exists
// gives one too; the check at the end decides.
bool Files::createDirectory(const std::string& path) {
    fs::path reached;
    for (const auto& part : fs::path(path)) {
        reached /= part;
        ::mkdir(reached.c_str(), S_IRWXU);
    }
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Files::remove(const std::string& path) {
    std::error_code error;
    // A path where nothing exists is no error. A link is removed itself, not what it leads to.
    fs::remove_all(path, error);
    return !error;
}

}  // namespace engine
