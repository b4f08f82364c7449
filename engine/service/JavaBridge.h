// Calls into the app's Java part by class, method name and signature. On the desktop the host plays that part, over
// these small stand-ins for the Java types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct JavaMethod {
    std::string_view name;
    std::string_view signature;

    bool operator==(const JavaMethod&) const = default;
};

class JavaObject {
public:
    virtual ~JavaObject() = default;

    // Calls a method that takes one string and returns nothing. False when the object has no such method.
    virtual bool call(const JavaMethod& /*method*/, const std::string& /*argument*/) { return false; }
};

class JavaString final : public JavaObject {
public:
    explicit JavaString(std::string utf8) : mText(std::move(utf8)) {}
    const std::string& text() const { return mText; }

private:
    std::string mText;
};

}  // namespace engine

using jint = std::int32_t;
using jobject = engine::JavaObject*;
using jstring = engine::JavaString*;

constexpr jint JNI_VERSION_1_4 = 0x00010004;

struct JNIEnv {};

class JavaVM {
public:
    virtual ~JavaVM() = default;

    // Calls a static method without arguments. The result belongs to the VM; null when there is no such method.
    virtual jobject callStatic(std::string_view className, const engine::JavaMethod& method) = 0;
};

namespace engine {

class JavaBridge {
public:
    JavaBridge() = delete;

    // Not owned. Without one, every method is missing.
    static void setJavaVM(JavaVM* vm);

    // Null, or nothing, when the method is missing.
    static jobject callStaticObject(std::string_view className, const JavaMethod& method);
    static std::optional<std::string> callStaticString(std::string_view className, const JavaMethod& method);

    // Empty for null.
    static std::string toUtf8(jstring text);
};

}  // namespace engine
