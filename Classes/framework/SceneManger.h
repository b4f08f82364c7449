// Stands between the game and the director: it sets the search paths and the design size, enters the three scenes, and
// puts views into the current one. The view added last as the front node is all that the player can touch.
#pragma once

#include <array>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class SceneManger : public Singleton<SceneManger> {
public:
    enum class SCENE_STATUS { None = -1, Login, Main, Battle };
    enum class DesignKind { Tall = 1, Standard, Tablet };
    // The design size of each kind. The art is made for the standard one.
    static constexpr engine::Size kTallSize{640, 1136};
    static constexpr engine::Size kStandardSize{640, 960};
    static constexpr engine::Size kTabletSize{768, 1024};

    // The design size follows from the frame's shape, whatever size is asked for.
    void Initial(unsigned width, unsigned height);
    void Release();
    void Tick(unsigned) {}

    // Always a new scene. The old one, with all its views, leaves at the director's next frame.
    void EnterScene(SCENE_STATUS status);
    engine::Scene* GetScene(SCENE_STATUS status) const;
    engine::Scene* GetCurrentScene() const { return GetScene(mStatus); }
    SCENE_STATUS status() const { return mStatus; }
    DesignKind designKind() const { return mDesignKind; }

    void AddChildToScene(engine::Node* node, bool front);
    void RemoveChildFormScene(engine::Node* node, bool cleanup = true);

    void playGameIntroduce();

private:
    void chooseDesignSize();

    std::array<engine::WeakRef<engine::Scene>, 3> mScenes;
    SCENE_STATUS mStatus = SCENE_STATUS::None;
    DesignKind mDesignKind = DesignKind::Standard;
};
