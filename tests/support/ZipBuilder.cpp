/*
 * Writes the entries in order to an archive in a temporary directory and returns the archive's
 * bytes.
 */
#include "tests/support/ZipBuilder.h"

#include <stdexcept>

#include <sys/stat.h>
#include <zip.h>

#include "tests/support/TempDir.h"

std::string buildZip(const std::vector<ZipEntry>& entries) {
    // Unix keeps a file's mode in the upper 16 bits of the external attributes.
    constexpr zip_uint32_t kLinkAttributes = (S_IFLNK | 0777U) << 16;

    const TempDir directory;
    zip_t* archive = zip_open(directory.path("package.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const auto index = zip_file_add(archive, entry.name.c_str(), source, 0);
        if (index < 0) throw std::runtime_error("can't add " + entry.name);
        if (entry.isLink) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             kLinkAttributes);
        }
    }
    // The archive reaches the disk only here, so the read has to come after.
    zip_close(archive);
    return directory.read("package.zip");
}
