// The bus that carries game events to the screens, either queued for the next logic tick or at once.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEventId.h"
#include "core/Singleton.h"

struct tGameEventData;

using GameEventArgs = std::vector<std::string>;
using GameEventCallback = void (*)(const tGameEventData* event, void* userData);

struct tGameEventDefine {
    struct Listener {
        GameEventCallback callback;
        void* userData;
        bool operator==(const Listener&) const = default;
    };

    GAME_EVENT_ID id;
    std::string_view name;
    std::vector<Listener> listeners;
};

// One occurrence of an event. A listener may use it during its call only.
struct tGameEventData {
    const tGameEventDefine* define;
    GameEventArgs args;

    GAME_EVENT_ID id() const { return define->id; }
    // The empty text, or 0, for an argument that was not given.
    const std::string& text(std::size_t index) const;
    int integer(std::size_t index) const;
};

class EventSystem : public Singleton<EventSystem> {
public:
    static inline const GameEventArgs NULL_EVENT_PARAM;

    void Initial();
    // Forgets the listeners too; until the next Initial(), pushes are dropped and registrations fail.
    void Release();
    // Delivers the queue, including what the listeners add to it meanwhile.
    void Tick(unsigned elapsedMs);

    // Dropped when the same event with the same arguments, in any order, is queued or was delivered in this pass.
    void PushEvent(GAME_EVENT_ID id, const GameEventArgs& args = {});
    void PushEventAndProcessNow(GAME_EVENT_ID id, const GameEventArgs& args = {});
    // Both return whether there is such an event.
    bool RegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventCallback callback, void* userData);
    bool UnRegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventCallback callback, void* userData);

    void PushEvent(std::string_view name, const GameEventArgs& args = {});
    void PushEventAndProcessNow(std::string_view name, const GameEventArgs& args = {});
    bool RegisterEventFunctionHandle(std::string_view name, GameEventCallback callback, void* userData);
    bool UnRegisterEventFunctionHandle(std::string_view name, GameEventCallback callback, void* userData);

private:
    tGameEventDefine* findDefine(GAME_EVENT_ID id);
    GAME_EVENT_ID idNamed(std::string_view name) const;

    std::vector<tGameEventDefine> mDefines;
    std::map<std::string_view, GAME_EVENT_ID> mIdsByName;
    // A deque, because an occurrence must stay where it is while its listeners push more.
    std::deque<tGameEventData> mQueue;
};

// These do nothing while there is no event system.
void pushEvent(GAME_EVENT_ID id, const GameEventArgs& args = {});
void pushEventNow(GAME_EVENT_ID id, const GameEventArgs& args = {});
// An empty text shows no tip.
void showTip(std::string_view text);
// The tip screen's connecting indicator.
void showConnectingTip();

enum class Text : int;
void showTip(Text text);
