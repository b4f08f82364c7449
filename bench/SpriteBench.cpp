// A frame of 500 moving sprites against a bare SDL loop that draws the same quads. The two take turns, so that both
// meet the same load on the machine; the `ratio` counter should stay at or below 1.25.
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/action/Actions.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kSprites = 500;
constexpr int kSide = 64;
constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr float kFrameTime = 1.0f / 60;

Image softDisc() {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The distance from the centre in radii: 0 in the middle and 1 on the rim. The pixel
            // at (48, 32) lies 16 of 32 away and gets half the opacity; the corner (0, 0) comes to
            // about 1.41, which fmax turns into full transparency instead of a negative opacity.
            const float distance = (Point{x, y} - Size{kSide, kSide}.center()).length() / (kSide / 2.0f);
            image.at(x, y) = Pixel::of(color::kOrange, static_cast<Opacity>(std::fmax(1 - distance, 0) * kOpaque));
        }
    }
    return image;
}

Scene* swarmOf(const Image& picture) {
    Texture* texture = make<Texture>(picture);
    // All the sprites share this one frame and its texture, just as the bare loop copies a single
    // texture.
    const SpriteFrame frame{"disc", texture, texture->bounds(), texture->size(), texture->bounds(), false};
    Scene* scene = Scene::create();
    for (int index = 0; index < kSprites; ++index) {
        Sprite* sprite = scene->addChild(Sprite::create(frame));
        // Scatters the centres without randomness, so that every run draws the same picture.
        // Sprite 10 starts at x = 64 + 370 % 448 = 434 and y = 64 + 1010 % 944 = 130. With strides
        // of at most 63, no quad leaves the 640 by 1136 area.
        sprite->setPosition({kSide + index * 37 % (kWidth - 3 * kSide), kSide + index * 101 % (kHeight - 3 * kSide)});
        const Point stride{index % kSide, index * 7 % kSide};
        // Out and back again, so the swarm never drifts however many iterations run. Where the
        // index is a multiple of 64 the stride is zero and the sprite stays put.
        sprite->runAction(action::forever(action::sequence(action::moveBy(1, stride), action::moveBy(1, -stride))));
    }
    return scene;
}

// Plain copies are the quickest way that SDL has to draw upright quads in software.
class BareLoop {
public:
    explicit BareLoop(const Image& picture)
        : mTexture(SDL_CreateTextureFromSurface(mTarget.renderer.get(), sdl::viewOf(picture).get())) {}

    void draw(const Scene& scene) {
        SDL_Renderer* renderer = mTarget.renderer.get();
        SDL_RenderClear(renderer);
        for (const Node* sprite : scene.children()) {
            // Positions are centres with y pointing up, while SDL wants the top left corner with y
            // pointing down: a centre at y = 100 gives a top edge of 1136 - 100 - 32 = 1004.
            const Point center = sprite->position();
            const SDL_FRect area{center.x - kSide / 2.0f, kHeight - center.y - kSide / 2.0f, kSide, kSide};
            SDL_RenderCopyF(renderer, mTexture.get(), nullptr, &area);
        }
        // SDL may batch the copies; the flush makes it carry them out within the measured time.
        SDL_RenderFlush(renderer);
    }

private:
    // Has to stay above mTexture: members are initialised in this order, and the texture is made
    // with this target's renderer. It is also destroyed before that renderer.
    OffscreenTarget mTarget{kWidth, kHeight, sdl::kOpaqueFormat};
    sdl::Owned<SDL_Texture> mTexture;
};

void movingSprites(benchmark::State& state) {
    Director& director = Director::instance();
    director.setDesignResolution({kWidth, kHeight});
    const Image picture = softDisc();
    director.runWithScene(swarmOf(picture));
    // A step of no length ahead of the loop keeps the work of starting the scene out of the first
    // measurement.
    director.step(0);
    Renderer renderer(kWidth, kHeight);
    BareLoop bare(picture);

    double engineSeconds = 0;
    double bareSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = secondsOf([&] {
            director.step(kFrameTime);
            director.render(renderer);
        });
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
        // Draws the running scene after the engine has moved it, so both sides draw the same
        // positions. This time goes into the ratio but not into the iteration's.
        bareSeconds += secondsOf([&] { bare.draw(*director.runningScene()); });
    }
    state.counters["ratio"] = engineSeconds / bareSeconds;
    // The director is shared by the whole process, so the scene must not be left behind for the
    // next benchmark.
    director.reset();
}

BENCHMARK(movingSprites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
