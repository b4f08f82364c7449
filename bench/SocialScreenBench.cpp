// Opening and redrawing the mail, the chat and the arena.
#include "bench/ScreenBench.h"
#include "net/SendLogicPacket.h"

namespace {

[[maybe_unused]] const bool registered = benchScreens({
    {"MessageUI"},
    {"ChatMessageUI"},
    {.className = "RankListUI", .ask = SendLogicPacket::EnterArena},
});

}  // namespace
