// The whole game against a server that lies. The veteran logs in and plays, while the practice server's frames are
// damaged, lost and repeated on their way. Real frames name real heroes and items, which made-up ones seldom do, so the
// damage gets as far as the screens. The input's even bytes steer the player and its odd bytes the damage.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "app/MainGame.h"
#include "engine/base/Log.h"
#include "net/PacketClientFactoryManager.h"
#include "practice/PracticeServer.h"
#include "server/Common/Frame.h"
#include "tests/support/ScreenOpenings.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

namespace {

// Every other byte of the input, as a supply of choices. Once it is used up, each choice is the first.
class Choices {
public:
    Choices(ByteView input, std::size_t first) : mInput(input), mNext(first) {}

    bool empty() const { return mNext >= mInput.size(); }

    std::size_t below(std::size_t limit) {
        std::size_t number = 0;
        for (std::size_t rest = limit - 1; rest > 0 && !empty(); rest >>= 8, mNext += 2) {
            number = number << 8 | mInput[mNext];
        }
        return number % limit;
    }

    template <class Range>
    const auto& oneOf(const Range& range) {
        return *std::next(range.begin(), static_cast<std::ptrdiff_t>(below(range.size())));
    }

private:
    ByteView mInput;
    std::size_t mNext;
};

class Liar {
public:
    explicit Liar(Choices choices) : mChoices(choices), mHonestFrames(mChoices.below(kMostHonestFrames)) {}

    void operator()(Bytes& frames) {
        Bytes told;
        for (ByteView left = frames; !left.empty();) {
            const ByteView frame = left.first(decodeHeader(left).value().frameSize());
            left = left.subspan(frame.size());
            mEarlier.emplace_back(frame.begin(), frame.end());
            switch (mEarlier.size() <= mHonestFrames ? Fate::Intact : mChoices.oneOf(kFates)) {
                case Fate::Intact: append(told, mEarlier.back()); break;
                case Fate::Lost: break;
                case Fate::Damaged: append(told, damaged(mEarlier.back())); break;
                case Fate::Followed:
                    append(told, mEarlier.back());
                    append(told, damaged(mChoices.oneOf(mEarlier)));
                    break;
            }
        }
        frames = told;
    }

private:
    enum class Fate { Intact, Lost, Damaged, Followed };

    static constexpr std::array kFates{Fate::Intact,  Fate::Intact,  Fate::Intact,   Fate::Lost,    Fate::Damaged,
                                       Fate::Damaged, Fate::Damaged, Fate::Followed, Fate::Followed};
    // Without an honest start, few logins would succeed.
    static constexpr std::size_t kMostHonestFrames = 24;
    static constexpr std::size_t kMostWounds = 24;
    static constexpr std::size_t kBytesPerWound = 24;
    static constexpr auto kOddNumbers =
        std::to_array<int>({0, -1, -2, 1, 2, 7, 100, 32'767, 1'000'000'000, std::numeric_limits<int>::max(),
                            std::numeric_limits<int>::min()});

    static void append(Bytes& out, const Bytes& frame) { out.insert(out.end(), frame.begin(), frame.end()); }

    // A wound that the wire would notice is not dealt: it would only cost the frame.
    Bytes damaged(Bytes frame) {
        const std::size_t bodySize = frame.size() - FrameHeader::kSize;
        const auto packet = mFactories.CreatePacket(decodeHeader(frame)->id);
        if (bodySize == 0 || !packet) return frame;

        for (auto wounds = mChoices.below(std::min(bodySize / kBytesPerWound + 3, kMostWounds)); wounds > 0; --wounds) {
            Bytes wounded = frame;
            wound(std::span(wounded).subspan(FrameHeader::kSize + mChoices.below(bodySize)));
            packet->CleanUp();
            if (decodeBody(ByteView(wounded).subspan(FrameHeader::kSize), *packet)) frame = wounded;
        }
        return frame;
    }

    void wound(std::span<std::uint8_t> bytes) {
        if (mChoices.below(2) == 0) {
            bytes.front() = static_cast<std::uint8_t>(mChoices.below(256));
        } else {
            std::memcpy(bytes.data(), &mChoices.oneOf(kOddNumbers), std::min(bytes.size(), sizeof(int)));
        }
    }

    Choices mChoices;
    std::size_t mHonestFrames;
    std::vector<Bytes> mEarlier;
    PacketClientFactoryManager mFactories;
};

void act(drive::Driver& driver, Choices& choices) {
    constexpr double kArrivalSeconds = 0.15;
    constexpr double kPauseSeconds = 3;
    constexpr std::size_t kActs = 12;

    const std::size_t act = choices.below(kActs);
    const bool inTown = MainGame::GetSingleton()->state() == MainGame::GAME_RUN_STATE::MainPage;
    if (act == 0) return driver.wait(kPauseSeconds);
    if (act <= 2 && inTown) {
        openScreen(choices.oneOf(kScreenOpenings).second);
        return driver.wait(kArrivalSeconds);
    }
    const auto points = drive::Stage().targetPoints();
    if (points.empty()) return driver.wait(kArrivalSeconds);
    driver.tap(choices.oneOf(points));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr double kPatience = 2;
    const ByteView input(data, size);
    Liar liar(Choices(input, 1));

    const TempDir home;
    home.copyFixture("veteran");
    drive::Options options;
    options.game.home = home.path();
    options.seed = 1;
    drive::Driver driver(options);
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    driver.practiceServer()->filterFrames(std::ref(liar));

    driver.waitUntil([] { return drive::Stage::shows({"loginUi", false, {}}); }, kPatience);
    driver.letScreenArrive();
    driver.tap(drive::Stage().locate({"loginenterhover.png", false, {}}));
    for (Choices choices(input, 0); !choices.empty();) act(driver, choices);
    return 0;
}
