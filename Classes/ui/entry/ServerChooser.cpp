#include "ui/entry/ServerChooser.h"

#include <algorithm>

#include "core/SettingData.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "framework/Compose.h"
#include "framework/widget/ClipMenuEx.h"
#include "ui/entry/ServerZone.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 0.06f;
constexpr RowList::Shape kAllServers{.corner = {0.05f, 0.124f}, .height = 0.23f, .rowHeight = kRowHeight};
constexpr RowList::Shape kRecentServers{.corner = {0.05f, 0.42f}, .height = 0.17f, .rowHeight = kRowHeight};

void addHeading(Node* panel, Text text, Point at, Point anchorPoint) {
    addText(panel, langText(text), at, {.size = 30, .color = palette::kGold, .anchor = anchorPoint})
        ->setScale(widthScale(), heightScale());
}

}  // namespace

ServerChooser::ServerChooser(std::function<void(int)> onChosen) : mOnChosen(std::move(onChosen)) {
    addStretchedPicture(this, "n_login_svr_sel.png", windowAt(0.5f, 0.1f), anchor::kBottom);
    addHeading(this, Text::AllServers, windowAt(0.5f, 0.365f), anchor::kBottom);
    addStretchedPicture(this, "n_login_svr_sel_s.png", windowAt(0.5f, 0.38f), anchor::kBottom);
    addHeading(this, Text::RecentServers, windowAt(0.5f, 0.6f), anchor::kCenter);
}

void ServerChooser::loadAllServerZone() {
    renew(mLists, this);
    const Rows table = rowsOf(TableId::SelectServer);
    std::vector<Row> servers(table.begin(), table.end());
    std::reverse(servers.begin(), servers.end());
    addList(kAllServers, servers);
    updateRecentlySever();
}

void ServerChooser::updateRecentlySever() {
    std::vector<Row> servers;
    for (const int id : UtilTools::ConvertStringToIntVector(SettingData::GetRecentServer())) {
        servers.insert(servers.begin(), findRow(TableId::SelectServer, id));
    }
    if (!servers.empty()) addList(kRecentServers, servers);
}

void ServerChooser::addList(const RowList::Shape& shape, const std::vector<Row>& servers) {
    RowList* list = mLists->addChild(RowList::create(shape, servers.size(), ClipMenuEx::create()));
    for (std::size_t row = 0; row < servers.size(); ++row) {
        if (servers[row]) addServer(*list, list->rowPoint(row) - windowAt(0, 0.024f), servers[row]);
    }
}

void ServerChooser::addServer(RowList& list, Point foot, Row server) {
    Node* rows = list.container();
    addPicture(rows, "n_login_svr_spe.png", foot);
    const auto choose = [this, id = server.key()] { mOnChosen(id); };
    addButton(list.menu(), "m_guide_mask.png", foot, choose, {.anchor = anchor::kBottom});

    const SERVER_ZONE_STATE state = stateOfServer(server);
    addText(rows, serverNumber(server), foot + windowAt(-0.22f, 0.03f), {.anchor = anchor::kLeft});
    addText(rows, server.text(SelectServer::Name), foot + windowAt(-0.07f, 0.03f),
            {.color = getServerStateColor(state), .anchor = anchor::kLeft});
    if (const std::string_view badge = getServerStateBadge(state); !badge.empty()) {
        addPicture(rows, badge, foot + windowAt(0.2f, 0.032f), {.anchor = anchor::kLeft});
    }
}
