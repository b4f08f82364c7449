#include "engine/service/JavaBridge.h"

namespace engine {
namespace {

JavaVM* javaVM = nullptr;

}  // namespace

void JavaBridge::setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

jobject JavaBridge::callStaticObject(std::string_view className, const JavaMethod& method) {
    return javaVM ? javaVM->callStatic(className, method) : nullptr;
}

std::optional<std::string> JavaBridge::callStaticString(std::string_view className, const JavaMethod& method) {
    const auto* result = dynamic_cast<const JavaString*>(callStaticObject(className, method));
    if (!result) return std::nullopt;
    return result->text();
}

std::string JavaBridge::toUtf8(jstring text) {
    return text ? text->text() : std::string();
}

}  // namespace engine
