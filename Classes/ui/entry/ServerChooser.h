// The login screen's two lists of game servers: those last played on, and all of them.
#pragma once

#include <functional>
#include <vector>

#include "core/table/Row.h"
#include "engine/scene/Node.h"
#include "ui/element/RowList.h"

class ServerChooser final : public engine::Node {
public:
    explicit ServerChooser(std::function<void(int serverId)> onChosen);

    // Builds both lists anew.
    void loadAllServerZone();

private:
    void updateRecentlySever();
    // A missing row leaves its place empty.
    void addList(const RowList::Shape& shape, const std::vector<Row>& servers);
    void addServer(RowList& list, engine::Point foot, Row server);

    std::function<void(int)> mOnChosen;
    engine::RefPtr<engine::Node> mLists;
};
