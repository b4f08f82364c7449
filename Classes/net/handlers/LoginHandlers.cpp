/*
 * Drives the client from the role list into the game. A role list with a role creates the player's
 * object and asks for its data; the ready message leads to a request to enter the game scene; a
 * successful entry asks for the player's state and switches to the main page. Without a role the
 * chain stops at the introduction, and no request goes out from here.
 */
#include "net/handlers/LoginHandlers.h"

#include "app/MainGame.h"
#include "core/EventSystem.h"
#include "core/platform/SdkHandler.h"
#include "data/DataPool.h"
#include "data/object/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/SceneManger.h"
#include "framework/guide/gameIntroduceLayer.h"
#include "net/NetworkSystem.h"
#include "net/SendLogicPacket.h"
#include "server/Common/Packets/Login/LoginPackets.h"

namespace {

void trace(std::string_view step) {
    engine::logInfo("---------------------------", step);
}

// The story has music of its own, which goes on through the role creation until the main scene starts its own.
void playIntroduction() {
    SceneManger* scenes = SceneManger::GetSingleton();
    if (!scenes) return;
    // This comes before the current scene is read, so the layer goes onto whatever scene is
    // current after the call.
    scenes->playGameIntroduce();
    const engine::Scene* scene = scenes->GetCurrentScene();
    if (!scene) return;
    gameIntroduceLayer* introduction = gameIntroduceLayer::createLayer();
    introduction->setPosition(scene->position());
    scenes->AddChildToScene(introduction, true);
    introduction->playIntroduce();
}

void askForPlayerState() {
    SendLogicPacket::askHumanDetail();
    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_TYPE::ItemBag);
    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_TYPE::EquipBag);
    SendLogicPacket::askHeros(EM_HERO_CONTAINER_TYPE::HeroList);
    SendLogicPacket::askHeros(EM_HERO_CONTAINER_TYPE::RecruitOffers);
    SendLogicPacket::AskAchievement();
    SendLogicPacket::OpenMailBox();
    SendLogicPacket::AskQuJingData();
    SendLogicPacket::AskRobWood(WoodRequest::OwnWood);
}

}  // namespace

void GCRetRolelistPacketHandler::Execute(const GCRetRolelistPacket& packet) {
    trace("GCRetRolelistPacketHandler::Execute");
    pushEvent(GAME_EVENT_LOGIN_CLOSE);
    if (packet.role.isNoneOrZero()) {
        trace("GCRetRolelistPacketHandler   RUING_IN_SELECTPLAYER");
        pushEventNow(GAME_EVNET_USER_LOGIN_CLOSE);
        playIntroduction();
        return;
    }

    trace("GCRetRolelistPacketHandler   CGAskUserDataPacket");
    // The object is created under the role's id before the request is sent, so it is there when
    // the answer is handled.
    objectManager().CreateObject(OBJECT_TYPE::Self, packet.role);
    CGAskUserDataPacket request;
    request.role = packet.role;
    sendPacket(request);
}

void GCRetUserDataReadyPacketHandler::Execute(const GCRetUserDataReadyPacket&) {
    CGAskEnterScenePacket request;
    request.scene = CGAskEnterScenePacket::kGameScene;
    sendPacket(request);
}

void GCRetEnterScenePacketHandler::Execute(const GCRetEnterScenePacket& packet) {
    trace("GCRetEnterScenePacketHandler");
    // Any other result ends here: no state is asked for and the page does not change.
    if (packet.result != EM_ENTER_SCENE_SUCCESS) return;

    trace("GCRetEnterScenePacketHandler   EM_ENTER_SCENE_SUCCESS");
    askForPlayerState();
    if (MainGame* game = MainGame::GetSingleton()) game->SetGameMainProState(MainGame::GAME_RUN_STATE::MainPage);
    SdkHandler::inGameShowToolBar();
    SdkHandler::requestShopInfo();
    pushEvent(GAME_EVENT_PLACARD_SHOW);
}
