#include "engine/touch/Keyboard.h"

#include <utility>

namespace engine {
namespace {

TextReceiver* focusedReceiver = nullptr;

}  // namespace

TextReceiver::~TextReceiver() {
    if (focusedReceiver == this) focusedReceiver = nullptr;
}

TextReceiver* Keyboard::focused() {
    return focusedReceiver;
}

void Keyboard::focus(TextReceiver* receiver) {
    if (TextReceiver* previous = std::exchange(focusedReceiver, receiver)) previous->onFocusChanged();
    if (receiver) receiver->onFocusChanged();
}

void Keyboard::insertText(std::string_view utf8) {
    if (focusedReceiver) focusedReceiver->insertText(utf8);
}

void Keyboard::deleteBackward() {
    if (focusedReceiver) focusedReceiver->deleteBackward();
}

void Keyboard::pressReturn() {
    if (focusedReceiver) focusedReceiver->pressReturn();
}

}  // namespace engine
