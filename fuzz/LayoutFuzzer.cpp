// A layout can be replaced by a download: any bytes must be safe to build, to draw and to touch, with the pack's
// pictures, fonts and other layouts at hand. What follows a zero byte replaces the styles.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/service/Files.h"
#include "engine/touch/TouchDispatcher.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;

constexpr const char* kLayout = "Fuzzed.ccbi";
constexpr const char* kStyles = "Styles.ccbi";
constexpr engine::Size kFrame{40, 60};
// Sixteen times the frame each way, so a whole screen is drawn on few pixels.
constexpr engine::Size kDesign{640, 960};

// So that the game's own layouts can serve as a corpus.
std::string_view firstClassIn(std::string_view layout) {
    constexpr std::string_view kAttribute = "class=\"";
    const std::size_t start = layout.find(kAttribute);
    if (start == std::string_view::npos) return {};
    layout.remove_prefix(start + kAttribute.size());
    // For class="Shop" this gives Shop; without a closing quote, all the rest is taken.
    return layout.substr(0, layout.find('"'));
}

class Viewer {
public:
    Viewer() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        // The downloads folder goes first, so that what show writes there is found before the
        // pack's files of the same name.
        std::vector<std::string> paths{mDownloads.path()};
        for (const auto& entry : fs::recursive_directory_iterator(LUMO_PACK_DIR)) {
            if (entry.is_directory()) paths.push_back(entry.path());
        }
        Files::setSearchPaths(paths);
        mDirector.setDesignResolution(kDesign);
    }

    // Runs before the members go, so the application ends while the renderer and the folder still
    // exist.
    ~Viewer() { engine::Application::end(); }

    void show(std::string_view input) {
        const std::size_t end = input.find('\0');
        // Without a zero byte, end is npos: the whole input is the layout and the pack's styles
        // stay in use.
        mDownloads.write(kLayout, input.substr(0, end));
        if (end != std::string_view::npos) mDownloads.write(kStyles, input.substr(end + 1));

        engine::LayoutReader reader;
        // Gives the first class named in the input a plain layer, as the game's own loaders aren't
        // registered here.
        reader.registerLoader(firstClassIn(input), [] { return engine::Layer::create(); });
        engine::Node* root = reader.read(kLayout);
        // A layout that the reader rejects is a valid outcome.
        if (!root) return;

        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        mDirector.replaceScene(scene);
        mDirector.step(0);

        auto& touches = engine::TouchDispatcher::instance();
        touches.setFrontNode(root);
        touches.touchBegan(kDesign.at(0.5f, 0.5f));
        // Drawn between press and lift, so that pressed looks are drawn too.
        mDirector.render(mRenderer);
        touches.touchEnded(kDesign.at(0.5f, 0.5f));
    }

private:
    TempDir mDownloads;
    engine::Director& mDirector = engine::Director::instance();
    engine::Renderer mRenderer{static_cast<int>(kFrame.width), static_cast<int>(kFrame.height)};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new viewer for each input, so no downloaded file carries over to the next.
    Viewer().show({reinterpret_cast<const char*>(data), size});
    return 0;
}
