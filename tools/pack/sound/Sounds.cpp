#include "tools/pack/sound/Sounds.h"

#include <memory>
#include <mutex>

#include <lame/lame.h>

#include "tools/pack/sound/Synth.h"

namespace pack {
namespace {

// Part of every recipe: change it when the same score should give other bytes.
constexpr const char* kRevision = "4\n";
constexpr int kKilobits = 128;

std::string encodeMp3(const Stereo& sound) {
    // The encoder fills tables that all its instances share.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobits);
    lame_set_quality(encoder.get(), 5);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("cannot start the MP3 encoder");

    const int samples = static_cast<int>(sound[0].size());
    const int room = samples * 5 / 4 + 2 * 7200;  // The worst case that the library documents, and the flush.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(room));
    const int body =
        lame_encode_buffer_ieee_float(encoder.get(), sound[0].data(), sound[1].data(), samples, bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("cannot encode the sound");
    // The first frame tells players how much padding to skip, which is what lets music loop without a gap.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace

Products planSounds(const std::filesystem::path& folder) {
    Products sounds;
    for (const Score& score : readScores(folder)) {
        if (!score.name.ends_with(".mp3")) throw SourceError(score.where, "a sound's name ends in .mp3");
        sounds.push_back({kSoundFolder + score.name, score.where, kRevision + score.source,
                          [score] { return encodeMp3(synthesise(score)); }});
    }
    return sounds;
}

}  // namespace pack
