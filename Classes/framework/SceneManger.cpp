/*
 * Picks a design resolution from the frame's shape, swaps scenes through the director and adds
 * views to the current one. The scenes are held weakly, so a slot reads null once its scene is
 * gone. Views can be added only after EnterScene has set a status; before that they are ignored.
 */
#include "framework/SceneManger.h"

#include "core/SoundSystem.h"
#include "core/update/ResourceCheck.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/service/Files.h"
#include "engine/touch/TouchDispatcher.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr double kTallFromRatio = 1.6;
constexpr double kTabletUpToRatio = 1.4;

}  // namespace

void SceneManger::Initial(unsigned, unsigned) {
    engine::Director::instance().setAnimationInterval(kFrameInterval);
    chooseDesignSize();
    engine::Files::setSearchPaths({ResourceCheck::storagePath(), "phone", "phone/config", "phone/music",
                                   "phone/Published-iOS", "phone/Published-iOS/ccbResources",
                                   "phone/Published-iOS/resources-iphonehd"});
}

void SceneManger::Release() {
    // Only forgets the weak references and ends no scene. GetCurrentScene then gives null until
    // the next EnterScene.
    mScenes = {};
}

void SceneManger::chooseDesignSize() {
    auto& director = engine::Director::instance();
    // Height over width: 1136 / 640 = 1.775 is tall, 960 / 640 = 1.5 standard and 1024 / 768 =
    // 1.33 tablet. The limits themselves, 1.6 and 1.4, belong to tall and tablet.
    const float ratio = director.frameSize().height / director.frameSize().width;
    if (ratio >= kTallFromRatio) {
        mDesignKind = DesignKind::Tall;
        director.setDesignResolution(kTallSize);
    } else if (ratio <= kTabletUpToRatio) {
        mDesignKind = DesignKind::Tablet;
        director.setDesignResolution(kTabletSize);
    } else {
        mDesignKind = DesignKind::Standard;
        director.setDesignResolution(kStandardSize);
    }
}

void SceneManger::EnterScene(SCENE_STATUS status) {
    // None is -1, for which at() would throw below.
    if (status == SCENE_STATUS::None) return;
    engine::Scene* scene = engine::Scene::create();
    mScenes.at(static_cast<std::size_t>(status)) = scene;
    engine::TextureCache::clear();
    engine::Director::instance().replaceScene(scene);
    mStatus = status;

    if (status == SCENE_STATUS::Main) SoundSystem::playBackgroundMusic("back.mp3");
    if (status == SCENE_STATUS::Battle) SoundSystem::playBackgroundMusic("battle.mp3");
}

engine::Scene* SceneManger::GetScene(SCENE_STATUS status) const {
    // None becomes a huge index and fails the check, so it yields null.
    const auto slot = static_cast<std::size_t>(status);
    return slot < mScenes.size() ? mScenes[slot].get() : nullptr;
}

void SceneManger::AddChildToScene(engine::Node* node, bool front) {
    engine::Scene* scene = GetCurrentScene();
    if (!node || !scene) return;
    scene->addChild(node);
    if (front) engine::TouchDispatcher::instance().setFrontNode(node);
}

void SceneManger::RemoveChildFormScene(engine::Node* node, bool cleanup) {
    if (node) node->removeFromParent(cleanup);
}

void SceneManger::playGameIntroduce() {
    SoundSystem::pauseBackgroundMusic(true);
    SoundSystem::playBackgroundMusic("gamein.mp3");
}
