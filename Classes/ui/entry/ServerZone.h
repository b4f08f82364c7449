// A row of SelectServer.tab as the login screens show it.
#pragma once

#include <string>
#include <string_view>

#include "core/table/Row.h"
#include "engine/base/Color.h"

// Any other value is an ordinary server.
enum class SERVER_ZONE_STATE { Closed = -1, Full = 0, Recommended = 1 };

SERVER_ZONE_STATE stateOfServer(Row server);
// "3."
std::string serverNumber(Row server);

std::string getServerState(SERVER_ZONE_STATE state);
engine::Color getServerStateColor(SERVER_ZONE_STATE state);
// Empty for a state that has none.
std::string_view getServerStateBadge(SERVER_ZONE_STATE state);

// Whether the selected server can be entered; if not, a tip says so.
bool checkSelectedServerOpen();
// Whether no connection is being made just now; if one is, the connecting indicator is shown.
bool checkNotConnecting();
