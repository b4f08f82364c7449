#include "engine/draw/PixelCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>

#include "engine/draw/Sdl.h"
#include "engine/draw/Texture.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

constexpr unsigned kMostWorkers = 4;

// Left to itself, the allocator gives each thread a heap and soon puts pictures there too, whose holes it never
// returns. A little spare heap saves page faults.
bool keepHeapSmall() {
    constexpr int kSmallestMapping = 64 << 10;
    constexpr int kSpareHeap = 4 << 20;
    ::mallopt(M_TRIM_THRESHOLD, kSpareHeap);
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, kSmallestMapping);
    return true;
}

// Set before main(), because a thread keeps the heap that it was first given: threads that start earlier would
// otherwise each have one, and hand them on to the decoders.
[[maybe_unused]] const bool heapIsKeptSmall = keepHeapSmall();

// Done once, by whichever thread comes first.
class Decoding {
public:
    explicit Decoding(std::string path) : mPath(std::move(path)) {}

    bool isDone() const { return mIsDone.load(std::memory_order_acquire); }

    const Image& image() {
        std::call_once(mDone, [this] {
            mImage = Image::decode(Files::readPath(mPath).value_or("")).value_or(Image{});
            mIsDone.store(true, std::memory_order_release);
        });
        return mImage;
    }

private:
    std::string mPath;
    std::once_flag mDone;
    std::atomic<bool> mIsDone = false;
    Image mImage;
};

class Workers {
public:
    Workers()
        : mThreads(sdl::startThreads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers),
                                     [this](const std::stop_token& stop) {
                                         while (const auto decoding = next(stop)) decoding->image();
                                     })) {}

    void add(std::weak_ptr<Decoding> decoding) {
        const std::scoped_lock lock(mMutex);
        mWaiting.push_back(std::move(decoding));
        mAdded.notify_one();
    }

private:
    // Passes over what the cache has dropped meanwhile.
    std::shared_ptr<Decoding> next(const std::stop_token& stop) {
        std::unique_lock lock(mMutex);
        std::shared_ptr<Decoding> decoding;
        while (!decoding && mAdded.wait(lock, stop, [this] { return !mWaiting.empty(); }) && !stop.stop_requested()) {
            decoding = mWaiting.front().lock();
            mWaiting.pop_front();
        }
        return decoding;
    }

    std::mutex mMutex;
    std::condition_variable_any mAdded;
    std::deque<std::weak_ptr<Decoding>> mWaiting;
    std::vector<std::jthread> mThreads;
};

struct Entry {
    std::uint64_t texture;
    std::size_t bytes;
    std::shared_ptr<Decoding> decoding;
    bool queued = false;
};

// The one wanted last is at the back. Never destroyed, because static objects may still hold textures.
std::vector<Entry>& entries() {
    static auto* all = new std::vector<Entry>;
    return *all;
}

Entry& want(const Texture& texture) {
    auto& all = entries();
    if (const auto known = std::ranges::find(all, texture.id(), &Entry::texture); known != all.end()) {
        std::rotate(known, known + 1, all.end());
        return all.back();
    }
    const std::size_t needed = static_cast<std::size_t>(texture.size().width * texture.size().height) * sizeof(Pixel);
    while (!all.empty() && PixelCache::bytes() + needed > PixelCache::kBudgetBytes) all.erase(all.begin());
    return all.emplace_back(Entry{texture.id(), needed, std::make_shared<Decoding>(texture.path())});
}

}  // namespace

void PixelCache::decodeAhead(const Texture& texture) {
    static Workers workers;
    if (Entry& entry = want(texture); !std::exchange(entry.queued, true)) workers.add(entry.decoding);
}

std::shared_ptr<const Image> PixelCache::pixelsOf(const Texture& texture) {
    const std::shared_ptr<Decoding>& decoding = want(texture).decoding;
    return {decoding, &decoding->image()};
}

bool PixelCache::isDecoded(const Texture& texture) {
    const auto& all = entries();
    const auto known = std::ranges::find(all, texture.id(), &Entry::texture);
    return known != all.end() && known->decoding->isDone();
}

void PixelCache::forget(const Texture& texture) {
    std::erase_if(entries(), [&texture](const Entry& entry) { return entry.texture == texture.id(); });
}

std::size_t PixelCache::bytes() {
    std::size_t total = 0;
    for (const Entry& entry : entries()) total += entry.bytes;
    return total;
}

}  // namespace engine
