// Whatever an update package holds, unpacking it makes only files and folders, within the limit and inside the target.

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/service/Unzip.h"
#include "tests/support/TempDir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint64_t kLimit = 100'000;
    engine::setLogSink([](engine::LogLevel, std::string_view) {});

    const TempDir directory;
    const auto package = directory.write("package.zip", {reinterpret_cast<const char*>(data), size});
    const auto target = directory.path("target");
    // The result is ignored: a package may be refused, but what it left behind is still checked.
    engine::unzip(package, target, kLimit);

    std::uint64_t unpacked = 0;
    // Walks the parent of the target, so that a file that got out beside it is seen.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory.path())) {
        if (entry.path() == package || entry.path() == target) continue;
        // The slash matters: without it, a sibling such as target2 would pass as inside.
        if (entry.is_symlink() || !entry.path().string().starts_with(target + '/')) std::abort();
        if (entry.is_regular_file()) unpacked += entry.file_size();
    }
    if (unpacked > kLimit) std::abort();
    return 0;
}
