/*
 * Registers four benchmarks for a screen: opening and redrawing it, for a player whose lists are
 * full and for a new one. Each runs a whole game through a drive::Driver in a temporary home, and
 * the heavy player comes from rewriting the veteran's save before the driver exists. After that
 * the order is login script, chat, selection, request and finally the timed loop, since the later
 * steps need a player who is in the game. The time reported is the screen's own work plus the
 * frame rendered after it; the game's step between two iterations is left out.
 */
#include "bench/ScreenBench.h"

#include <algorithm>
#include <ctime>
#include <sstream>
#include <utility>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/Measure.h"
#include "data/DataPool.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "server/Common/ItemData.h"
#include "tests/support/Logins.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace {

enum class PlayerKind { Heavy, New };
enum class Work { Open, Redraw };

// Used both as the iteration count at registration and as the divisor of the mean in timeScreen,
// so the two can't drift apart.
constexpr int kRepeats = 30;
constexpr int kFullStack = 99;
constexpr int kMails = 100;
constexpr int kChatLines = 50;
constexpr std::string_view kLongText =
    " Has anyone beaten the gargoyles of the Deepways yet? They keep turning my knights to stone, try as I might.";
constexpr std::string_view kSave = "practice/players/1.json";

// Long letters, all on the first tab.
nlohmann::json fullMailBox() {
    nlohmann::json letters = nlohmann::json::array();
    for (int index = 0; index < kMails; ++index) {
        letters.push_back({{"index", index},
                           {"type", MailType::System},
                           {"title", engine::concat("Letter number ", index)},
                           {"text", engine::concat(index, kLongText, kLongText)},
                           {"opened", index % 2 == 1}});
    }
    return letters;
}

void fillChat() {
    for (int line = 0; line < kChatLines; ++line) {
        chatData().AddChatMsg({ENUM_CHAT_TYPE::World, kNoGuid, "Galewing", engine::concat(kLongText, ' ', line)});
    }
}

// Copies what the veteran has, again and again, until the hero list and both bags are full.
void makeHeavy(const TempDir& home) {
    nlohmann::json player = nlohmann::json::parse(home.read(kSave));
    // The player's number fills the upper 32 bits and a serial the lower ones: number 1 with
    // lastSerial 7 gives 4294967296 + 8 = 4294967304. The raised serial is stored back in the
    // save, so ids handed out from it later don't repeat these.
    const auto newGuid = [&player] {
        player["lastSerial"] = player["lastSerial"].get<int>() + 1;
        return player["number"].get<std::int64_t>() << 32 | player["lastSerial"].get<int>();
    };

    nlohmann::json& heroes = player["heroes"];
    // The list grows while it is walked, so after the originals the copies are copied in turn:
    // with 3 heroes, the one at index 3 is a copy of the first, and index 6 a copy of that. The
    // save needs at least one hero to start from.
    for (std::size_t original = 0; heroes.size() < kMaxHeroes; ++original) {
        // A copy and not a reference, because push_back may move the array's elements.
        nlohmann::json hero = heroes[original];
        hero["guid"] = newGuid();
        // Otherwise the copy would claim the very equipment that its original wears.
        hero.erase("equipment");
        heroes.push_back(std::move(hero));
    }

    nlohmann::json items = nlohmann::json::array();
    // One pass per bag, equipment first. Each must find at least one item of its sort in the save,
    // as the filling below starts from bag[0].
    for (const bool equipment : {true, false}) {
        std::vector<nlohmann::json> bag;
        for (const nlohmann::json& item : player["items"]) {
            if ((itemClassOf(item["kind"].get<int>()) == ItemClass::Equip) == equipment) bag.push_back(item);
        }
        for (std::size_t original = 0; bag.size() < kMaxItemEntries; ++original) {
            // A copy takes over just the kind, with an id of its own. Equipment counts 1 and
            // everything else is a stack of 99.
            bag.push_back(
                {{"guid", newGuid()}, {"kind", bag[original]["kind"]}, {"count", equipment ? 1 : kFullStack}});
        }
        // Slots are numbered afresh from 0 within each bag. The originals lose their old slots
        // too, so that none collides with a copy.
        for (std::size_t slot = 0; slot < bag.size(); ++slot) {
            bag[slot]["slot"] = slot;
            items.push_back(bag[slot]);
        }
    }
    player["items"] = std::move(items);
    player["mail"] = fullMailBox();
    home.write(kSave, player.dump());
}

bool hasArrivedHeavy() {
    using enum EM_ITEM_CONTAINER_TYPE;
    // Checked before any timing: a list that arrived short would make the screen look faster than
    // it is.
    return ownPlayer().getHeroes().size() == kMaxHeroes && bagData().getItems(ItemBag).size() == kMaxItemEntries &&
           bagData().getItems(EquipBag).size() == kMaxItemEntries && mailData().getMailNum() == kMails;
}

void timeScreen(benchmark::State& state, const BenchedScreen& benched, PlayerKind player, Work work) {
    const TempDir home;
    if (player == PlayerKind::Heavy) {
        home.copyFixture("veteran");
        makeHeavy(home);
    }
    drive::Options options;
    options.game.home = home.path();
    // A fixed seed, so that two runs of the benchmark don't differ by the game's random choices.
    options.seed = 1;
    drive::Driver driver(options);
    std::istringstream login(player == PlayerKind::Heavy ? veteranLogin() : newcomerLogin());
    std::ostringstream ignored;
    drive::runScript(driver, login, ignored);

    UI* screen = findScreen(benched.className);
    if (!screen) return state.SkipWithError("there is no such screen");
    if (player == PlayerKind::Heavy) {
        if (!hasArrivedHeavy()) return state.SkipWithError("not all that the heavy player owns has arrived");
        fillChat();
    }
    if (benched.prepare) benched.prepare();
    // The request and the two steps that follow it stay outside the timing; they let the answer
    // come in before the screen is measured.
    if (benched.ask) {
        benched.ask();
        driver.step();
        driver.step();
    }
    // For a redraw the screen is opened here, untimed, so that the loop measures UpData() alone.
    // For an opening the first Show() is left to the loop, and first_ms therefore includes the
    // loading.
    if (work == Work::Redraw) screen->Show(true);
    driver.drawFrame();

    // The first opening, which loads the pictures, is usually the slowest.
    bool isFirst = true;
    double slowest = 0;
    double building = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::clock_t start = std::clock();
        // Kept apart from the rendering, so that without_frame_ms can tell the cost of the
        // screen's code from that of drawing it.
        const double built = secondsOf([&] { work == Work::Open ? screen->Show(true) : screen->UpData(); });
        const double seconds = built + secondsOf([&] { driver.render(); });
        state.SetIterationTime(seconds);
        if (std::exchange(isFirst, false)) {
            state.counters["first_ms"] = seconds * 1000;
            // Summed over the threads that decode.
            state.counters["first_cpu_ms"] = static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
        }
        slowest = std::max(slowest, seconds);
        building += built;
        // Lets the game move on between two measurements without adding to either.
        driver.step();
    }
    state.counters["slowest_ms"] = slowest * 1000;
    // A mean in milliseconds: 0.24 s of building over 30 repeats gives 8.
    state.counters["without_frame_ms"] = building * 1000 / kRepeats;
}

}  // namespace

// The result is always true. It exists so that a constant at namespace scope can be initialised
// with the call, which registers the benchmarks before main() runs.
bool benchScreens(const std::vector<BenchedScreen>& screens) {
    for (const BenchedScreen& screen : screens) {
        for (const PlayerKind player : {PlayerKind::Heavy, PlayerKind::New}) {
            for (const Work work : {Work::Open, Work::Redraw}) {
                // {"TeamListUI"} yields open/TeamListUI/heavy, redraw/TeamListUI/heavy and the
                // same two ending in /new, names that a benchmark filter can pick out.
                const std::string name = (work == Work::Open ? "open/" : "redraw/") + screen.className +
                                         (player == PlayerKind::Heavy ? "/heavy" : "/new");
                benchmark::RegisterBenchmark(name.c_str(), timeScreen, screen, player, work)
                    ->Iterations(kRepeats)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}

// Compares the whole name with each registered screen in turn. The registry keeps ownership of
// what is returned.
UI* findScreen(std::string_view className) {
    const auto& screens = UISystem::GetSingleton()->registry();
    const auto found = std::ranges::find(screens, className, &UI::className);
    return found == screens.end() ? nullptr : found->get();
}

void selectFirstHero() {
    dataPool().m_pSelectHero = ownPlayer().getHero(0);
}
