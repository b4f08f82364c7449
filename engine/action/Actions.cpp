#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace engine::action {
namespace {

constexpr float kFullTurn = 360;

Point mix(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Point scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

Tween::Apply scaling(Node& node, Point to) {
    return [&node, from = scaleOf(node), to](float progress) {
        const Point scale = mix(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

Tween::Apply rotating(Node& node, float by) {
    return [&node, from = node.rotation(), by](float progress) { node.setRotation(from + by * progress); };
}

Tween::Apply fading(Node& node, float from, float to) {
    return [&node, from, to](float progress) {
        node.setOpacity(static_cast<Opacity>(std::lround(std::lerp(from, to, std::clamp(progress, 0.0f, 1.0f)))));
    };
}

Action* instant(std::function<void(Node&)> effect) {
    return make<Action>([effect = std::move(effect)](Playback& playback) -> Action::Step {
        return [&effect, &playback](float dt) {
            effect(playback.node);
            return dt;
        };
    });
}

// Plays actions one after another, each with the time that the one before it left over.
class Chain {
public:
    using Parts = std::vector<RefPtr<Action>>;

    // Without a number of rounds it never ends.
    Chain(const Parts& parts, std::optional<std::uint32_t> rounds, Playback& playback)
        : mParts(parts), mRoundsLeft(rounds), mPlayback(playback) {}

    std::optional<float> operator()(float dt) {
        while (mRoundsLeft != 0u) {
            const bool wholeRound = mIndex == 0 && !mStep;
            const std::optional<float> left = finishRound(dt);
            if (!left) return std::nullopt;
            if (mRoundsLeft && --*mRoundsLeft == 0) return left;
            // Rounds that take no time are played one a frame; there may be billions of them.
            if (*left <= 0 || (wholeRound && *left >= dt)) return std::nullopt;
            dt = *left;
        }
        return dt;
    }

private:
    std::optional<float> finishRound(float dt) {
        for (; mIndex < mParts.size(); ++mIndex) {
            if (mPlayback.stopped) return std::nullopt;
            if (!mStep) mStep = mParts[mIndex]->start(mPlayback);
            const std::optional<float> left = mStep(dt);
            if (!left) return std::nullopt;
            mStep = nullptr;
            dt = *left;
        }
        mIndex = 0;
        return dt;
    }

    const Parts& mParts;
    std::optional<std::uint32_t> mRoundsLeft;
    Playback& mPlayback;
    std::size_t mIndex = 0;
    Action::Step mStep;
};

Action* chain(const std::vector<Action*>& actions, std::optional<std::uint32_t> rounds) {
    Chain::Parts parts;
    for (Action* action : actions) {
        if (action) parts.emplace_back(action);
    }
    return make<Action>([parts = std::move(parts), rounds](Playback& playback) -> Action::Step {
        return Chain(parts, rounds, playback);
    });
}

}  // namespace

Tween* moveTo(float duration, Point position) {
    return make<Tween>(duration, [position](Node& node) -> Tween::Apply {
        return [&node, from = node.position(), position](float progress) {
            node.setPosition(mix(from, position, progress));
        };
    });
}

Tween* moveBy(float duration, Point offset) {
    return make<Tween>(duration, [offset](Node& node) -> Tween::Apply {
        return [&node, from = node.position(), last = node.position(), offset](float progress) mutable {
            // Whatever else has moved the node meanwhile adds up with this move.
            from += node.position() - last;
            last = from + offset * progress;
            node.setPosition(last);
        };
    });
}

Tween* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Tween* scaleTo(float duration, float x, float y) {
    return make<Tween>(duration, [x, y](Node& node) { return scaling(node, {x, y}); });
}

Tween* scaleBy(float duration, float factor) {
    return make<Tween>(duration, [factor](Node& node) { return scaling(node, scaleOf(node) * factor); });
}

Tween* rotateTo(float duration, float angle) {
    return make<Tween>(
        duration, [angle](Node& node) { return rotating(node, std::remainder(angle - node.rotation(), kFullTurn)); });
}

Tween* rotateBy(float duration, float angle) {
    return make<Tween>(duration, [angle](Node& node) { return rotating(node, angle); });
}

Tween* fadeIn(float duration) {
    return make<Tween>(duration, [](Node& node) { return fading(node, 0, kOpaque); });
}

Tween* fadeOut(float duration) {
    return make<Tween>(duration, [](Node& node) { return fading(node, kOpaque, 0); });
}

Tween* fadeTo(float duration, Opacity opacity) {
    return make<Tween>(duration, [opacity](Node& node) { return fading(node, node.opacity(), opacity); });
}

Tween* orbit(float duration, float fromAngle, float byAngle) {
    return make<Tween>(duration, [fromAngle, byAngle](Node& node) -> Tween::Apply {
        return [&node, fromAngle, byAngle](float progress) { node.setTurn(fromAngle + byAngle * progress); };
    });
}

Tween* animate(SpriteFrames frames, float frameTime) {
    const auto count = static_cast<int>(frames.size());
    const auto shared = std::make_shared<const SpriteFrames>(std::move(frames));
    return make<Tween>(frameTime * static_cast<float>(count), [shared, count](Node& node) -> Tween::Apply {
        return [shared, count, sprite = dynamic_cast<Sprite*>(&node), shown = -1](float progress) mutable {
            if (!sprite || count == 0) return;
            const int index = std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1);
            if (std::exchange(shown, index) != index) sprite->setFrame((*shared)[static_cast<std::size_t>(index)]);
        };
    });
}

Tween* delay(float duration) {
    return make<Tween>(duration, [](Node&) -> Tween::Apply { return [](float) {}; });
}

Tween* easeIn(Tween* tween, float rate) {
    return tween->eased([rate](float progress) { return std::pow(progress, rate); });
}

Tween* easeElasticOut(Tween* tween, float period) {
    return tween->eased([period](float progress) {
        constexpr float kDamping = 10;
        if (progress >= 1) return 1.0f;
        return 1 - std::exp2(-kDamping * progress) * std::cos(2 * std::numbers::pi_v<float> * progress / period);
    });
}

Action* place(Point position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action* call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action* sequence(const std::vector<Action*>& actions) {
    return chain(actions, 1);
}

Action* repeat(Action* action, std::uint32_t times) {
    return chain({action}, times);
}

Action* forever(Action* action) {
    return chain({action}, std::nullopt);
}

}  // namespace engine::action
