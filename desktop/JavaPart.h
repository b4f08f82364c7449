// What the app's Java part does on a phone: it knows the device's id and runs the store.
#pragma once

#include <string>

#include "engine/service/JavaBridge.h"

namespace desktop {

class Home;

class JavaPart final : public JavaVM {
public:
    // The device id is made once and kept in the home. An open store completes every purchase at once, free of charge.
    JavaPart(const Home& home, bool storeIsOpen);

    jobject callStatic(std::string_view className, const engine::JavaMethod& method) override;

private:
    class Activity final : public engine::JavaObject {
    public:
        explicit Activity(bool storeIsOpen) : mStoreIsOpen(storeIsOpen) {}
        bool call(const engine::JavaMethod& method, const std::string& argument) override;

    private:
        void buyProduct(const std::string& productId);

        bool mStoreIsOpen;
    };

    engine::JavaString mDeviceId;
    Activity mActivity;
};

}  // namespace desktop
