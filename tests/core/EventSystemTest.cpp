#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EventSystem.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr GAME_EVENT_ID kFirst = GAME_EVENT_INIT;
constexpr GAME_EVENT_ID kSecond = GAME_EVENT_LOGIN_SHOW;

class EventSystemTest : public testing::Test {
protected:
    EventSystemTest() {
        events.Initial();
        for (const auto id : {kFirst, kSecond}) events.RegisterEventFunctionHandle(id, hear, this);
    }

    static void hear(const tGameEventData* event, void* userData) {
        auto& test = *static_cast<EventSystemTest*>(userData);
        if (test.react) test.react(*event);
        std::string entry = std::to_string(event->id());
        for (const std::string& argument : event->args) entry += " " + argument;
        test.heard.push_back(entry);
    }

    EventSystem events;
    std::vector<std::string> heard;
    std::function<void(const tGameEventData&)> react;
};

TEST_F(EventSystemTest, TheQueueDropsEventsWithTheSameArgumentsInAnyOrder) {
    for (const auto& args : std::vector<GameEventArgs>{{"a", "b"}, {"b", "a"}, {"a"}, {"a", "a"}})
        pushEvent(kFirst, args);
    pushEvent(kSecond, {"a"});
    EXPECT_THAT(heard, IsEmpty());
    events.Tick(0);
    EXPECT_THAT(heard, ElementsAre("1 a b", "1 a", "1 a a", "2 a"));
}

TEST_F(EventSystemTest, WhatListenersPushGoesOutInTheSamePassUnlessItAlreadyHas) {
    react = [](const tGameEventData&) {
        pushEvent(kFirst);
        pushEvent(kSecond, {"late"});
    };
    pushEvent(kFirst);
    pushEvent(kSecond);
    events.Tick(0);
    events.Tick(0);
    EXPECT_THAT(heard, ElementsAre("1", "2", "2 late"));
}

TEST_F(EventSystemTest, AnOccurrenceStaysValidWhileItsListenerFillsTheQueue) {
    react = [](const tGameEventData& event) {
        for (int count = 0; count < event.integer(0); ++count) pushEvent(GAME_EVENT_TIP_SHOW, {std::to_string(count)});
    };
    pushEvent(kFirst, {"200"});
    events.Tick(0);
    EXPECT_THAT(heard, ElementsAre("1 200"));
}

TEST_F(EventSystemTest, DeliveringAtOnceLeavesTheQueueAlone) {
    pushEvent(kFirst);
    pushEventNow(kFirst);
    EXPECT_THAT(heard, ElementsAre("1"));
    events.Tick(0);
    EXPECT_THAT(heard, ElementsAre("1", "1"));
}

TEST_F(EventSystemTest, AListenerIsCalledOncePerRegistrationAndRemovedAltogether) {
    events.RegisterEventFunctionHandle(kFirst, nullptr, this);
    events.RegisterEventFunctionHandle("GAME_EVENT_INIT", hear, this);
    events.UnRegisterEventFunctionHandle(kFirst, hear, nullptr);
    pushEventNow(kFirst);
    EXPECT_TRUE(events.UnRegisterEventFunctionHandle(kFirst, hear, this));
    pushEventNow(kFirst);
    EXPECT_THAT(heard, ElementsAre("1", "1"));
}

TEST_F(EventSystemTest, ANameThatTwoEventsShareMeansTheLater) {
    events.RegisterEventFunctionHandle("GAME_EVENT_LOADDISTRIBUTE_UPDATA", hear, this);
    pushEventNow(GAME_EVENT_LOADDISTRIBUTE_UPDATA);
    pushEventNow(GAME_EVENT_LOADDISTRIBUTE_CLOSE);
    EXPECT_THAT(heard, ElementsAre("24"));
}

TEST_F(EventSystemTest, UnknownEventsAndAReleasedBusTakeNothing) {
    for (const int id : {-1, kGameEventCount}) {
        EXPECT_FALSE(events.RegisterEventFunctionHandle(static_cast<GAME_EVENT_ID>(id), hear, this));
        pushEvent(static_cast<GAME_EVENT_ID>(id));
        pushEventNow(static_cast<GAME_EVENT_ID>(id));
    }
    pushEvent(kFirst);
    events.Release();
    EXPECT_FALSE(events.RegisterEventFunctionHandle(kFirst, hear, this));
    events.Initial();
    pushEvent(kSecond);
    events.Tick(0);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
