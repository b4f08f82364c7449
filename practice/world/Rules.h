// The rules of one area of the game: the requests that it answers, and what it does at the moments below. They keep
// nothing themselves; what must last is in the Player. Each area is listed in rules/AllRules.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "practice/world/Turn.h"
#include "server/Common/Frame.h"

namespace practice {

class Requests {
public:
    // Answers with an empty step when the body is malformed.
    using Decoder = std::function<Turn::Step(ByteView body)>;

    template <class Request>
    void on(void (*answer)(Turn&, const Request&)) {
        mDecoders[Request::kId] = [answer](ByteView body) -> Turn::Step {
            Request request;
            if (!decodeBody(body, request)) return {};
            return [answer, request](Turn& turn) { answer(turn, request); };
        };
    }

    // For a request that says nothing beyond its id.
    template <class Request>
    void on(void (*answer)(Turn&)) {
        mDecoders[Request::kId] = [answer](ByteView body) {
            return decodeBody<Request>(body) ? Turn::Step(answer) : Turn::Step();
        };
    }

    const Decoder* find(PacketId id) const {
        const auto found = mDecoders.find(id);
        return found == mDecoders.end() ? nullptr : &found->second;
    }

private:
    std::map<PacketId, Decoder> mDecoders;
};

class Rules {
public:
    virtual ~Rules() = default;

    virtual void listen(Requests& requests) const = 0;

    virtual void onCreate(Turn&) const {}
    // Before the client is let into the game and asks for anything. Time has caught up by then.
    virtual void onLogin(Turn&) const {}
    virtual void onNewDay(Turn&) const {}
    // About once a second while the player is playing, and once for all the time spent away.
    virtual void onTime(Turn&) const {}

    // The client asked for the player's detail: sets the area's values in turn.detail().
    virtual void describe(Turn&) const {}
    // A turn changed the player: tells the client what became of the area's state.
    virtual void report(Turn&, const Player& /*before*/) const {}
};

// In the order in which they report.
std::vector<std::unique_ptr<Rules>> allRules();

}  // namespace practice
