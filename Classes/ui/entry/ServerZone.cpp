#include "ui/entry/ServerZone.h"

#include "app/Game.h"
#include "core/EventSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "engine/base/Log.h"
#include "framework/Palette.h"
#include "net/NetworkSystem.h"

namespace {

struct StateLook {
    Text text;
    engine::Color color;
    std::string_view badge;
};

StateLook lookOf(SERVER_ZONE_STATE state) {
    switch (state) {
        case SERVER_ZONE_STATE::Full: return {Text::ServerFull, palette::kYellow, "n_login_svr_full.png"};
        case SERVER_ZONE_STATE::Recommended: return {Text::ServerRecommended, palette::kGreen, "n_login_svr_rmd.png"};
        case SERVER_ZONE_STATE::Closed: return {Text::ServerClosed, palette::kGrey, "n_login_svr_stop.png"};
    }
    return {Text::ServerOrdinary, palette::kLime, {}};
}

}  // namespace

SERVER_ZONE_STATE stateOfServer(Row server) {
    return SERVER_ZONE_STATE{server.integer(SelectServer::State)};
}

std::string serverNumber(Row server) {
    return engine::concat(server.key(), langText(Text::ServerNumberSuffix));
}

std::string getServerState(SERVER_ZONE_STATE state) {
    return langText(lookOf(state).text);
}

engine::Color getServerStateColor(SERVER_ZONE_STATE state) {
    return lookOf(state).color;
}

std::string_view getServerStateBadge(SERVER_ZONE_STATE state) {
    return lookOf(state).badge;
}

bool checkSelectedServerOpen() {
    const Row server = findRow(TableId::SelectServer, Game::sm_SelectServer);
    if (server && stateOfServer(server) != SERVER_ZONE_STATE::Closed) return true;
    showTip(Text::ServerUnderMaintenance);
    return false;
}

bool checkNotConnecting() {
    if (NetworkSystem::GetSingleton()->GetNetworkState() != NetworkSystem::NET_WORK_STATE::Connecting) return true;
    showConnectingTip();
    return false;
}
