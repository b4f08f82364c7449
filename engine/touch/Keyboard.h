// Carries the host's typing to the one receiver that has the focus. Any touch takes the focus away.
#pragma once

#include <string_view>

namespace engine {

class TextReceiver {
public:
    TextReceiver() = default;
    TextReceiver(const TextReceiver&) = delete;
    TextReceiver& operator=(const TextReceiver&) = delete;
    virtual ~TextReceiver();

    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    virtual void onFocusChanged() = 0;
};

class Keyboard {
public:
    Keyboard() = delete;

    // Null while nothing takes text.
    static TextReceiver* focused();
    static void focus(TextReceiver* receiver);
    static void dismiss() { focus(nullptr); }

    // Typed or pasted text. All three do nothing without a focus.
    static void insertText(std::string_view utf8);
    static void deleteBackward();
    static void pressReturn();
};

}  // namespace engine
