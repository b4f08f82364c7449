// Hands out each frame's time: to the actions of the running nodes, then to their updates, then to all timers.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Timers.h"

namespace engine {

class Node;

class Scheduler {
public:
    // Timers for an owner outside the scene. They end with their owner, which they do not keep alive.
    void schedule(Ref& owner, std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(Ref& owner, std::string_view key, float delay, TimerCallback callback);
    void unschedule(const Ref& owner, std::string_view key);
    void unscheduleAll(const Ref& owner);
    bool isScheduled(const Ref& owner, std::string_view key) const;

    float timeScale() const { return mTimeScale; }
    void setTimeScale(float scale) { mTimeScale = scale; }

    void update(float dt);
    void reset();

private:
    friend class Node;

    struct OwnedTimers {
        WeakRef<Ref> owner;
        Timers timers;
    };

    Timers* findTimers(const Ref& owner) const;
    Timers& timersOf(Ref& owner);
    std::vector<RefPtr<Node>> collectBusyNodes();
    void advanceOwnedTimers(float dt);

    std::vector<WeakRef<Node>> mNodes;
    std::vector<std::shared_ptr<OwnedTimers>> mOwnedTimers;
    float mTimeScale = 1;
};

}  // namespace engine
