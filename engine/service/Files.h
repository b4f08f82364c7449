// Finds the game's files by name along the search paths, and knows the directory that the game may write to.
// Render thread only, except for the functions that take a plain path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    Files() = delete;

    // The content pack: the folder that relative search paths start from.
    static void setResourceDirectory(std::string_view directory);

    static void setWritablePath(std::string_view directory);
    // Ends with a slash.
    static const std::string& writablePath();

    // Searched in order, and the resource directory itself after them.
    static void setSearchPaths(std::vector<std::string> paths);
    static const std::vector<std::string>& searchPaths();

    // Makes `path` stand in for the pack's file of that name. A file on an absolute search path still comes first.
    static void substitute(std::string name, std::string path);

    // Empty when there is no such file. An absolute name is taken as it is.
    static std::string fullPath(std::string_view name);
    static bool exists(std::string_view name) { return !fullPath(name).empty(); }
    static std::optional<std::string> read(std::string_view name);

    // Forgets where files were found, after files have come or gone.
    static void clearLookupCache();

    // Forgets the directories, the search paths and the substitutes.
    static void reset();

    static std::optional<std::string> readPath(const std::string& path);
    // Replaces the file in one step, so that a crash leaves the old content or the new. Only the user can read it.
    // A link is written through: the file that it leads to is replaced. False, with errno telling why, when it fails.
    static bool writePath(const std::string& path, std::string_view content);
    // Creates the directory and its missing parents for the user alone. True when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // Removes a file, or a directory with everything in it. True when nothing is there afterwards.
    static bool remove(const std::string& path);
};

}  // namespace engine
