// Something a node does over time. An action only describes; any number of nodes may run the same one at once.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// One run of an action on one node.
struct Playback {
    Node& node;
    bool stopped = false;
};

class Action : public Ref {
public:
    // Advances by some seconds. Once the action has ended, yields those it did not need.
    using Step = std::function<std::optional<float>(float dt)>;
    using Starter = std::function<Step(Playback&)>;

    explicit Action(Starter starter) : mStarter(std::move(starter)) {}

    Step start(Playback& playback) const { return mStarter(playback); }

private:
    Starter mStarter;
};

// An action that changes a node gradually, as its progress goes from 0 to 1. Only these can be eased.
class Tween : public Action {
public:
    using Apply = std::function<void(float progress)>;
    // Notes the state that the node starts from.
    using Begin = std::function<Apply(Node&)>;

    Tween(float duration, Begin begin);

    // The same change with its progress passed through a curve.
    Tween* eased(std::function<float(float)> curve) const;

private:
    float mDuration;
    Begin mBegin;
};

}  // namespace engine
