/*
 * Decides for each product whether its file is still good, by two tests: the recipe's hash against
 * the manifest, and the file's digest against the contents list of the last run. What fails either
 * is written again in parallel, and what is no longer planned is removed. The manifest is saved
 * before the work with the doubtful files marked, and again after it, so a run that breaks off is
 * made good by the next. The contents list comes last, because it describes the finished files.
 */
#include "tools/pack/PackWriter.h"

#include <array>
#include <atomic>
#include <map>
#include <numeric>

#include <fmt/format.h>
#include <sodium.h>

#include "engine/base/PackManifest.h"
#include "tools/pack/Parallel.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// The hash of the recipe that each file was written from, by path.
using Manifest = std::map<std::string, std::string>;

// The hash also names the cache file, so the extension is part of it: equal recipes for two
// formats must not share a result. The path is left out, so equal products in different folders do
// share one. A recipe must hold everything that decides the baked bytes, or a stale result is
// reused.
std::string hashOf(const Product& product) {
    const std::string text = fs::path(product.path).extension().string() + product.recipe;
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

Manifest readManifest(const fs::path& file) {
    Manifest manifest;
    // Without a manifest no hash matches, so every product is written.
    if (!fs::exists(file)) return manifest;
    for (const Statement& line : readStatements(file)) manifest[line.words.front()] = line.words.back();
    return manifest;
}

void writeManifest(const fs::path& file, const Manifest& manifest) {
    std::string text;
    // The quotes keep a path with spaces one word when readManifest takes the first and last words
    // of the line.
    for (const auto& [path, hash] : manifest) text += fmt::format("\"{}\" {}\n", path, hash);
    writeFile(file, text);
}

// The digest of each file as it is, by index; empty where it is missing.
std::vector<std::string> digestsOnDisk(const fs::path& root, const Products& products,
                                       const std::vector<std::size_t>& indexes) {
    // Has a slot for every product, even if few indexes are asked for, so that product numbers
    // fit. Each job writes only its own slot, which needs no lock.
    std::vector<std::string> digests(products.size());
    runInParallel(indexes.size(), [&](std::size_t job) {
        const fs::path file = root / products[indexes[job]].path;
        if (fs::exists(file)) digests[indexes[job]] = engine::PackManifest::digest(readFile(file));
    });
    return digests;
}

// The list of the files with a digest of each, by which the game knows a pack that is whole.
void writeContents(const fs::path& root, const Products& products, const std::vector<std::string>& digests) {
    std::map<std::string, std::string> digestByPath;
    for (std::size_t index = 0; index < products.size(); ++index) digestByPath[products[index].path] = digests[index];
    const std::string text = engine::PackManifest::text(digestByPath);
    const fs::path file = root / engine::PackManifest::kFile;
    // An unchanged list is not rewritten, so its file time stays as it was.
    if (!fs::exists(file) || readFile(file) != text) writeFile(file, text);
}

// Adds the product's origin to the error, so that the message points at the source and not at the
// pack.
std::string bake(const Product& product) {
    try {
        return product.bake();
    } catch (const std::exception& error) {
        throw SourceError(product.origin, error.what());
    }
}

}  // namespace

void checkNames(const Products& products) {
    std::vector<std::string> errors;
    std::map<std::string, const Product*> byName;
    for (const Product& product : products) {
        // The folder is dropped, so a/x.png and b/x.png clash. A reference has to be a bare name
        // too, or it is not found here.
        const auto [first, isNew] = byName.emplace(fs::path(product.path).filename(), &product);
        if (isNew) continue;
        errors.push_back(fmt::format("{}: {} is already defined at {}", product.origin.toString(), first->first,
                                     first->second->origin.toString()));
    }
    // Needs a second pass, as a product may refer to one that comes later. Errors from both passes
    // are gathered and thrown together.
    for (const Product& product : products) {
        for (const Reference& reference : product.references) {
            if (byName.contains(reference.name)) continue;
            errors.push_back(fmt::format("{}: {} is not in the pack", reference.where.toString(), reference.name));
        }
    }
    if (!errors.empty()) throw std::runtime_error(fmt::to_string(fmt::join(errors, "\n")));
}

WriteCounts writePack(const Products& products, const fs::path& folder, const fs::path& cache) {
    // Has to come before the first hash, which the parallel jobs below compute. A repeated call
    // returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    const fs::path root = folder / "phone";
    const fs::path manifestFile = folder / "manifest.txt";
    const Manifest before = readManifest(manifestFile);

    std::vector<std::string> hashes(products.size());
    runInParallel(products.size(), [&](std::size_t index) { hashes[index] = hashOf(products[index]); });
    const fs::path contentsFile = root / engine::PackManifest::kFile;
    const auto listed = fs::exists(contentsFile) ? engine::PackManifest::read(readFile(contentsFile))
                                                 : std::map<std::string, std::string>();
    // All files are digested, even those whose recipe is unchanged, since the file itself may have
    // been altered or deleted.
    std::vector<std::size_t> all(products.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::vector<std::string> digests = digestsOnDisk(root, products, all);

    Manifest after;
    // Starts as a copy, so it still lists files that are no longer planned. If this run fails, the
    // next one can still remove them.
    Manifest during = before;
    std::vector<std::size_t> outdated;
    for (std::size_t index = 0; index < products.size(); ++index) {
        const std::string& path = products[index].path;
        after[path] = hashes[index];
        // A file that differs from what the last run listed was damaged since, and is written again.
        const auto found = listed.find(path);
        const bool whole = !digests[index].empty() && found != listed.end() && found->second == digests[index];
        // A new path gets an empty entry here, which equals no hash, so it counts as outdated. The
        // same holds for the "unknown" of a failed run.
        if (during[path] == hashes[index] && whole) continue;
        // Should this run fail, the next must not trust a file that it may have replaced.
        during[path] = "unknown";
        outdated.push_back(index);
    }
    // Must be on disk before the first job replaces a file.
    writeManifest(manifestFile, during);

    std::atomic<int> baked = 0;
    runInParallel(outdated.size(), [&](std::size_t job) {
        const Product& product = products[outdated[job]];
        const fs::path cached = cache / hashes[outdated[job]];
        // A cached file is taken as the result for its hash, whichever build made it. A product
        // without a bake function bypasses the cache.
        if (product.bake && !fs::exists(cached)) {
            writeFile(cached, bake(product));
            ++baked;
        }
        writeFile(root / product.path, product.bake ? readFile(cached) : product.recipe);
    });

    int removed = 0;
    // Reached only if every job succeeded, as runInParallel throws otherwise. A file that was
    // already gone is not counted.
    for (const auto& [path, hash] : before) {
        if (!after.contains(path) && fs::remove(root / path)) ++removed;
    }
    writeManifest(manifestFile, after);
    // Only the rewritten files are read again; the others keep the digests taken above.
    const std::vector<std::string> written = digestsOnDisk(root, products, outdated);
    for (const std::size_t index : outdated) digests[index] = written[index];
    writeContents(root, products, digests);
    return {static_cast<int>(outdated.size()), baked, removed};
}

}  // namespace pack
