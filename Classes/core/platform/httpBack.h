// Receives the account platform's answers and turns them into settings, tips and game events.
#pragma once

namespace engine {
struct HttpResponse;
}

class httpBack {
public:
    httpBack() = delete;

    static constexpr const char* kRegisterTag = "reg_To_vorn";
    static constexpr const char* kCheckTag = "Check_To_vorn";

    static void CallFuncND(const engine::HttpResponse& response);
};
