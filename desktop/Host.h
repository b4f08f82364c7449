// One running game with everything around it but the window: its home, its Java part and, unless other servers are
// given, a practice server. A process holds one at a time, and may hold many in turn.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "desktop/Home.h"
#include "desktop/JavaPart.h"
#include "desktop/Options.h"

namespace practice {
class PracticeServer;
}

namespace desktop {

struct PracticeSetup {
    std::optional<std::uint32_t> seed;
    bool simulatedClock = false;
};

class Host {
public:
    // Gets everything ready. Throws std::runtime_error with a line for the user.
    explicit Host(const Options& options, const PracticeSetup& setup = {});
    ~Host();

    void launch();
    // One frame without the drawing.
    void step(float seconds);
    // Tells the game when that changes.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return mInBackground; }

    // Null when the game plays on other servers.
    practice::PracticeServer* practiceServer() const { return mPractice.get(); }

private:
    FrameSize mSize;
    std::string mResources;
    std::future<std::optional<std::string>> mPackFault;  // what is wrong with the pack, once it is checked
    Home mHome;
    std::unique_ptr<practice::PracticeServer> mPractice;
    std::string mServerTable;
    std::optional<std::string> mPracticeAddress;
    JavaPart mJava;
    bool mInBackground = false;
};

}  // namespace desktop
