#include "app/NativeEntry.h"

#include <memory>

#include "app/GameApplication.h"
#include "core/platform/httpIAPGoogle.h"
#include "data/DataPool.h"
#include "data/session/LoginData.h"
#include "engine/scene/Director.h"

using engine::JavaBridge;

jint JNI_OnLoad(JavaVM* vm, void*) {
    JavaBridge::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

void Java_com_Lumo_Lumo_LumoRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    // A later surface needs nothing from the game: its renderer loads each texture again when it first draws it.
    if (engine::Application::current()) return;
    engine::Director::instance().setFrameSize({width, height});
    engine::Application::run(std::make_unique<GameApplication>());
}

void Java_com_Lumo_Lumo_Lumo_buySuccess(JNIEnv*, jobject, jstring productId, jstring transactionId) {
    if (!DataPool::GetSingleton()) return;
    httpIAPGoogle::deliver(loginData().getUserId(), JavaBridge::toUtf8(productId), JavaBridge::toUtf8(transactionId));
}
