// The resident memory of a long session with the software renderer: ten rounds, each of 100 screen changes and 10
// fights. It is to stay under 150 MB, and to end at most 5% above where the first round left it.
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/ScreenBench.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Typeface.h"
#include "engine/service/Audio.h"
#include "framework/UI.h"
#include "net/handlers/FightHandlers.h"
#include "tests/support/Logins.h"
#include "tests/support/StagedFights.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace {

constexpr int kRounds = 10;
constexpr std::size_t kChangesPerRound = 100;
constexpr int kFightsPerRound = 10;
constexpr int kHeroKinds = 24;
// Drawing every frame of a hundred fights would take a quarter of an hour.
constexpr double kSecondsBetweenFrames = 0.7;
constexpr std::array kScreens{"TeamListUI",    "HeroInfoUI",         "HeroUpgradeUI", "HeroEvolveUI",
                              "HeroBookUI",    "HeroRecruitUI",      "BagOwnUI",      "EquipmentAllUI",
                              "SecretStoreUI", "rechargeUI",         "LevelListUI",   "cheeseActivityUI",
                              "AltarUI",       "heroBaseActivityUI", "RankListUI",    "MessageUI",
                              "ChatMessageUI", "HeroFightChooseUI",  "SettingUI",     "MainPageUI"};

// "VmRSS:" now, or "VmHWM:" at its most.
double residentMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

// Their pictures would otherwise stay in the caches through the first round, and leave them in the second.
void forgetEarlierBenchmarks() {
    engine::TextureCache::clear();
    engine::Typeface::clearCache();
    ::malloc_trim(0);
    constexpr char kResetPeak = '5';
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

void play(drive::Driver& driver, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream ignored;
    drive::runScript(driver, script, ignored);
}

void changeScreens(drive::Driver& driver) {
    for (std::size_t change = 0; change < kChangesPerRound; ++change) {
        selectFirstHero();
        findScreen(kScreens[change % kScreens.size()])->Show(true);
        driver.wait(0.2);
        driver.render();
    }
}

HeroKinds teamFrom(int first) {
    HeroKinds kinds{};
    for (int& kind : kinds) kind = first++ % kHeroKinds + 1;
    return kinds;
}

void fight(drive::Driver& driver, int number) {
    const int first = number * 5;
    GCFightInfoPacketHandler::Execute(sixAgainstSix(teamFrom(first), teamFrom(first + kHeroKinds / 2)));
    do {
        driver.wait(kSecondsBetweenFrames);
        driver.render();
    } while (!findScreen("FightResultUI")->isShown());
    play(driver, "wait 3\ntap onButtonClose\nuntil not BattleFieldUI");
}

void memory(benchmark::State& state) {
    forgetEarlierBenchmarks();
    const TempDir home;
    home.copyFixture("veteran");
    drive::Options options;
    options.game.home = home.path();
    options.game.size = {640, 1136};
    options.seed = 1;
    drive::Driver driver(options);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio::openDevice();
    play(driver, veteranLogin());

    double first = 0;
    for ([[maybe_unused]] auto round : state) {
        for (int number = 0; number < kFightsPerRound; ++number) fight(driver, number);
        changeScreens(driver);
        if (first == 0) first = residentMegabytes("VmRSS:");
    }
    state.counters["first_round_MB"] = first;
    state.counters["growth_percent"] = (residentMegabytes("VmRSS:") / first - 1) * 100;
    state.counters["peak_MB"] = residentMegabytes("VmHWM:");
}

BENCHMARK(memory)->Iterations(kRounds)->Unit(benchmark::kSecond);

}  // namespace
