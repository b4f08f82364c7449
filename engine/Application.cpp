#include "engine/Application.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/service/Audio.h"
#include "engine/service/Files.h"
#include "engine/service/HttpClient.h"
#include "engine/service/JavaBridge.h"
#include "engine/service/RenderThread.h"
#include "engine/service/UserStore.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

std::unique_ptr<Application> running;

}  // namespace

bool Application::run(std::unique_ptr<Application> application) {
    running = std::move(application);
    return running && running->applicationDidFinishLaunching();
}

Application* Application::current() {
    return running.get();
}

void Application::end() {
    // The scene leaves while the game that its views report to is still there.
    Director::instance().reset();
    running.reset();
    TouchDispatcher::instance().reset();
    Director::instance().reset();

    HttpClient::reset();
    RenderThread::discardPosted();
    Audio::shutDown();
    JavaBridge::setJavaVM(nullptr);
    UserStore::flush();
    UserStore::reset();
    Files::reset();
}

}  // namespace engine
