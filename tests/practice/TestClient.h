// A client of the practice server over a real socket. It keeps its own picture of the player from the messages that
// it receives, as the game does.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/table/Text.h"
#include "practice/PracticeServer.h"
#include "server/Common/Frame.h"
#include "server/Common/Packets/AllPackets.h"

class TestClient {
public:
    explicit TestClient(practice::PracticeServer& server);
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;
    ~TestClient();

    bool isConnected() const { return mConnected; }

    // These replace the answers with what the server sends next.
    void sendBytes(ByteView bytes);
    void receive();
    template <class Request, class Fill>
    void send(Fill fill) {
        Request request;
        fill(request);
        sendBytes(encodeFrame(request));
    }
    template <class Request>
    void send() {
        sendBytes(encodeFrame(Request()));
    }

    // The role, or none.
    X_GUID askRole(std::string_view userId, std::string_view version = "1.0.4");
    void createRole(std::string_view userId, std::string_view name);
    // Enters, and asks for all that the game asks for.
    void enter(X_GUID role);

    template <class Answer>
    std::vector<Answer> answers() const {
        std::vector<Answer> found;
        for (const auto& [id, body] : mAnswers) {
            if (id == Answer::kId) found.push_back(decodeBody<Answer>(body).value());
        }
        return found;
    }
    // The last of its kind; throws when there is none.
    template <class Answer>
    Answer answer() const {
        const std::vector<Answer> all = answers<Answer>();
        return all.at(all.size() - 1);
    }
    std::vector<PacketId> answerIds() const;
    std::optional<Text> result() const;

    // The first spare item of that kind.
    X_GUID item(int kind) const;
    int count(int kind) const;
    const HeroAttrData& hero(int kind) const;
    // All of the picture but its countdowns, to compare with another's.
    std::string picture() const;

    GCRetHumanDetailAttrPacket detail;
    std::map<std::pair<EM_ITEM_CONTAINER_TYPE, int>, ItemData> items;
    std::map<int, HeroAttrData> heroes;
    std::map<int, HeroAttrData> offers;
    std::map<int, MissionData> tasks;
    std::map<int, AchieveData> achievements;
    std::vector<Mail> mail;

private:
    void apply(PacketId id, ByteView body);
    void apply(const GCRetHumanDetailAttrPacket& changes);
    void apply(const GCHeroDetailAttrPacket& changes);
    void apply(const GCItemInfoPacket& changes);

    practice::PracticeServer& mServer;
    int mSocket;
    bool mConnected = false;
    Bytes mReceived;
    std::vector<std::pair<PacketId, Bytes>> mAnswers;
};

// The body of the answer, or the status when that is not 200.
std::string httpGet(const practice::PracticeServer& server, const std::string& pathAndQuery);
