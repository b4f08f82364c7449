// A fresh directory that is removed, with everything in it, when the object goes.
#pragma once

#include <string>
#include <string_view>

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    // Without a slash at the end.
    const std::string& path() const { return mPath; }
    std::string path(std::string_view name) const { return (mPath + '/').append(name); }

    // Copies in what a folder of tests/fixtures holds.
    void copyFixture(std::string_view name) const;
    // Creates the folders on the way, and returns the file's path.
    std::string write(std::string_view name, std::string_view content) const;
    // Empty for a missing file.
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const;
    // The permission bits, such as 0700.
    unsigned mode(std::string_view name) const;

private:
    std::string mPath;
};
