// A whole game without a window, and the finger that plays it. Time passes only inside its calls, and never outruns
// the practice server.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "desktop/Options.h"
#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

namespace desktop {
class Host;
}
namespace engine {
class Image;
class Renderer;
}  // namespace engine
namespace practice {
class PracticeServer;
}

namespace drive {

struct Options {
    desktop::Options game;
    // Fixes the practice server's dice and the date at which simulated time starts.
    std::optional<std::uint32_t> seed;
    bool realtime = false;
    bool strict = false;
};

class Driver {
public:
    // Launches the game. Throws std::runtime_error when it can't.
    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    void step();
    void wait(double seconds);
    // False when it has not come true after that long.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    // A screen counts as shown a little before it can be touched.
    void letScreenArrive();

    // In design points. Each leaves the game time to ask the server and show the answer.
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to);
    // A '\b' is the backspace key and a '\n' the return key. Throws ScriptError when no edit box has the focus.
    void type(std::string_view text);

    void setInBackground(bool inBackground);
    // Ends the game and the practice server, and starts both again in the same home.
    void restart();

    void render();
    // Renders, and reads the pixels back.
    engine::Image drawFrame();

    // In a strict run, throws ScriptError if content went missing since the last call.
    void checkContent();

    // Null when the game plays on other servers.
    practice::PracticeServer* practiceServer() const;

private:
    class MissingContent {
    public:
        MissingContent();
        ~MissingContent();

        std::set<std::string> names;

    private:
        engine::MissingAssetSink mPreviousSink;
    };

    void start();
    double passTime();

    Options mOptions;
    MissingContent mMissing;
    std::optional<engine::SimulatedClock> mClock;
    std::unique_ptr<desktop::Host> mHost;
    std::unique_ptr<engine::Renderer> mRenderer;
    std::int64_t mLastFrame = 0;  // microseconds
};

}  // namespace drive
