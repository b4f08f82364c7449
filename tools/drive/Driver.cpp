/*
 * Runs the game frame by frame and spreads taps, drags and typing over those frames. Waiting comes
 * down to step, which gets the frame's length from passTime and hands it to the host. Whether
 * mClock holds a value, settled in the constructor, decides how time passes: a simulated clock
 * moves on by a sixtieth of a second once background work is done, or the thread sleeps out a real
 * frame. The waits measure the same clock, so simulated seconds can go by faster than real ones.
 */
#include "tools/drive/Driver.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "desktop/Host.h"
#include "engine/base/BackgroundWork.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/touch/Keyboard.h"
#include "engine/touch/TouchDispatcher.h"
#include "practice/PracticeServer.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

using engine::Clock;
using engine::Keyboard;
using engine::TouchDispatcher;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kPressSeconds = 0.05;
constexpr double kReactionSeconds = 0.3;
constexpr int kDragFrames = 15;
// The finger rests before it lifts, so that a list stops where it was dragged to.
constexpr double kDragRestSeconds = 0.2;
// Real seconds.
constexpr double kWorkerPatience = 60;
// Wednesday 4 June 2025, noon on the servers' calendar.
constexpr std::int64_t kSeededDate = 1'749'009'600;

}  // namespace

// The sink writes into names, which is declared before mPreviousSink and so exists before the sink
// is installed. Being a set, it keeps a name once however often it is missed.
Driver::MissingContent::MissingContent()
    : mPreviousSink(
          engine::setMissingAssetSink([this](engine::Asset, std::string_view name) { names.emplace(name); })) {}

Driver::MissingContent::~MissingContent() {
    // The installed sink holds a pointer to this object and must not outlive it.
    engine::setMissingAssetSink(std::move(mPreviousSink));
}

Driver::Driver(Options options) : mOptions(std::move(options)) {
    // The clock must be in place before start, which tells the host whether time is simulated. A
    // seed fixes the date only in simulated time.
    if (!mOptions.realtime) mClock.emplace(mOptions.seed ? std::optional(kSeededDate) : std::nullopt);
    start();
}

Driver::~Driver() = default;

void Driver::start() {
    mHost = std::make_unique<desktop::Host>(mOptions.game, desktop::PracticeSetup{mOptions.seed, mClock.has_value()});
    mHost->launch();
    // Read after the launch, so that the time it took doesn't count towards the first frame.
    mLastFrame = Clock::microseconds();
    step();
}

void Driver::restart() {
    // The old host is gone before start builds a new one, so two games never exist side by side.
    // The clock is kept, so simulated time runs on across a restart. The renderer is made again
    // when next needed.
    mRenderer.reset();
    mHost.reset();
    start();
}

double Driver::passTime() {
    const auto before = mLastFrame;
    if (mClock) {
        // Waiting for the workers first makes the frame in which an answer arrives independent of
        // how fast they ran.
        if (!engine::BackgroundWork::waitForAll(kWorkerPatience)) throw ScriptError("a request or a connection hangs");
        mClock->advance(kFrameSeconds);
        // Taking the difference of whole milliseconds keeps fractions from getting lost: between
        // 16,667 and 33,334 microseconds the server moves 33 - 16 = 17 ms, where cutting off the
        // frame's own length would give 16 every time.
        if (auto* server = practiceServer()) server->advanceClock(Clock::milliseconds() - before / 1'000);
    } else {
        const std::chrono::microseconds spent(Clock::microseconds() - before);
        // When the frame already took longer than a sixtieth, the duration is negative and the
        // sleep returns at once. The true length is returned below.
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds) - spent);
    }
    mLastFrame = Clock::microseconds();
    return std::chrono::duration<double>(std::chrono::microseconds(mLastFrame - before)).count();
}

void Driver::step() {
    // The host is missing if a restart failed while building the new one.
    if (!mHost) throw ScriptError("the game is not running");
    mHost->step(static_cast<float>(passTime()));
}

void Driver::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

// The condition is tested before the time, so zero seconds means one look without a frame passing,
// and a condition that comes true in the last frame still counts.
bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    const auto start = Clock::microseconds();
    while (!condition()) {
        if (std::chrono::microseconds(Clock::microseconds() - start) >= std::chrono::duration<double>(seconds))
            return false;
        step();
    }
    return true;
}

// Its scene takes the stage in the next frame. In real time, the events that rebuild it may be spread over several.
void Driver::letScreenArrive() {
    step();
    if (!mClock) wait(kReactionSeconds);
}

void Driver::tap(engine::Point point) {
    TouchDispatcher::instance().touchBegan(point);
    wait(kPressSeconds);
    TouchDispatcher::instance().touchEnded(point);
    wait(kReactionSeconds);
}

void Driver::drag(engine::Point from, engine::Point to) {
    TouchDispatcher::instance().touchBegan(from);
    // The finger moves by fifteenths of the way, one frame apart, and the last move lands on the
    // goal.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        step();
        TouchDispatcher::instance().touchMoved(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
    }
    wait(kDragRestSeconds);
    TouchDispatcher::instance().touchEnded(to);
    wait(kReactionSeconds);
}

void Driver::type(std::string_view text) {
    if (!Keyboard::focused()) throw ScriptError("no edit box has the focus; tap one first");
    while (!text.empty()) {
        const auto letters = text.substr(0, text.find_first_of("\b\n"));
        if (!letters.empty()) {
            Keyboard::insertText(letters);
        } else if (text.front() == '\b') {
            Keyboard::deleteBackward();
        } else {
            Keyboard::pressReturn();
        }
        // Takes off the letters just typed, or the single control character when there were none;
        // without the minimum of 1 the loop would never get past it. "ab\n" becomes an insertion
        // of "ab" and then a press of return.
        text.remove_prefix(std::max<std::size_t>(letters.size(), 1));
    }
    wait(kReactionSeconds);
}

void Driver::setInBackground(bool inBackground) {
    mHost->setInBackground(inBackground);
    wait(kReactionSeconds);
}

void Driver::render() {
    const auto size = mOptions.game.size;
    // Made at the first picture and then kept, so a run that draws nothing needs no renderer.
    if (!mRenderer) mRenderer = std::make_unique<engine::Renderer>(size.width, size.height);
    engine::Director::instance().render(*mRenderer);
}

engine::Image Driver::drawFrame() {
    render();
    return mRenderer->readPixels();
}

void Driver::checkContent() {
    // Emptied even when the run isn't strict, so a name is reported for the stretch in which it
    // went missing and not again.
    const auto missing = std::exchange(mMissing.names, {});
    if (mOptions.strict && !missing.empty())
        throw ScriptError(fmt::format("missing content: {}", fmt::join(missing, ", ")));
}

practice::PracticeServer* Driver::practiceServer() const {
    return mHost->practiceServer();
}

}  // namespace drive
