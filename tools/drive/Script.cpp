/*
 * Reads a script line by line, finds the command named by the first word in a table, checks the
 * number of arguments and calls the command's function with a Call. The usage text in the table
 * also steers the parsing: only a command whose usage starts with "[not]" can be negated. Commands
 * look at the stage as it is when they run and signal failure with ScriptError. runScript adds the
 * line and a description of the stage to that error before passing it on.
 */
#include "tools/drive/Script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <span>

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

constexpr double kDefaultPatience = 10;

// Lives for one command only: the arguments point into the words that runLine holds.
struct Call {
    Driver& driver;
    std::ostream& output;
    std::span<const Word> arguments;
    // The arguments began with "not", which is no longer among them.
    bool negated = false;
};

double seconds(const Word& word) {
    const auto number = parseNumber(word.text);
    if (!number || *number < 0) throw ScriptError(word.spelling() + " is not a number of seconds");
    return *number;
}

std::uint32_t wholeNumber(const Word& word) {
    // Text that isn't a number becomes -1 and is refused together with negative numbers. The range
    // has to be checked before the cast, which is undefined for a double that doesn't fit:
    // 4294967295 passes, 4294967296 and 2.5 don't.
    const auto number = parseNumber(word.text).value_or(-1);
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max() || number != std::floor(number)) {
        throw ScriptError(word.spelling() + " is not a whole number");
    }
    return static_cast<std::uint32_t>(number);
}

std::vector<std::string> quotedTexts(const Stage& stage) {
    auto texts = stage.texts();
    std::ranges::transform(texts, texts.begin(), quote);
    return texts;
}

void print(const Call& call, const std::vector<std::string>& lines) {
    for (const auto& line : lines) call.output << line << '\n';
    // Flushed so that a program reading along gets the answer before the next command runs.
    call.output.flush();
}

void awaitCondition(const Call& call, double patience) {
    const Word& subject = call.arguments[0];
    // Without "not" this waits until the subject is shown, with it until it no longer is. A
    // patience of 0, which expect uses, takes a single look and lets no frame pass.
    if (call.driver.waitUntil([&] { return Stage::shows(subject) != call.negated; }, patience)) return;
    throw ScriptError(fmt::format("{} is {}{}", subject.spelling(), call.negated ? "shown" : "not shown",
                                  patience > 0 ? fmt::format(" after {} s", patience) : ""));
}

void until(const Call& call) {
    awaitCondition(call, call.arguments.size() > 1 ? seconds(call.arguments[1]) : kDefaultPatience);
    // Runs after a negated wait too, since the screen that replaces the old one needs the same
    // time before it can be touched.
    call.driver.letScreenArrive();
}

void drag(const Call& call) {
    // Both ends are located before the finger goes down, so they are where the stage had them
    // before the drag changed anything.
    const auto from = Stage().locate(call.arguments[0]);
    call.driver.drag(from, Stage().locate(call.arguments[1]));
}

void type(const Call& call) {
    std::vector<std::string> words;
    // The words are joined by single spaces, so wider gaps have to be put in quotes.
    for (const Word& word : call.arguments) words.push_back(word.quoted ? word.text : word.spelling());
    call.driver.type(fmt::format("{}", fmt::join(words, " ")));
}

void printTexts(const Call& call) {
    auto texts = Stage().texts();
    // Keeps a text of several lines on one line of output, so that a reader can tell where one
    // text ends and the next begins.
    for (auto& text : texts) std::ranges::replace(text, '\n', ' ');
    print(call, texts);
}

void shot(const Call& call) {
    const std::filesystem::path file = call.arguments[0].text;
    // A failure here needs no report of its own, because saving the picture then fails and is
    // reported. A bare file name has no parent directory to create.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!call.driver.drawFrame().savePng(file)) throw ScriptError("can't write " + file.string());
}

void monkey(const Call& call) {
    const auto visits = playAtRandom(call.driver, wholeNumber(call.arguments[0]), wholeNumber(call.arguments[1]));
    for (const auto& [screen, steps] : visits) call.output << screen << ' ' << steps << '\n';
    call.output.flush();
}

// Both argument limits are inclusive and leave out the command's name and "not". run is a plain
// function pointer, so lambdas in the table can't capture anything.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t minArguments;
    std::size_t maxArguments;
    void (*run)(const Call&);

    bool takesNot() const { return usage.starts_with("[not]"); }
};

constexpr auto kCommands = std::to_array<Command>({
    {"wait", "SECONDS", 1, 1, [](const Call& call) { call.driver.wait(seconds(call.arguments[0])); }},
    {"until", "[not] SCREEN|TARGET [SECONDS]", 1, 2, until},
    {"expect", "[not] SCREEN|TARGET", 1, 1, [](const Call& call) { awaitCondition(call, 0); }},
    {"tap", "TARGET", 1, 1, [](const Call& call) { call.driver.tap(Stage().locate(call.arguments[0])); }},
    {"drag", "TARGET TARGET", 2, 2, drag},
    {"type", "TEXT", 1, std::numeric_limits<std::size_t>::max(), type},
    {"screens", "", 0, 0, [](const Call& call) { print(call, Stage::screens()); }},
    {"texts", "", 0, 0, printTexts},
    {"targets", "", 0, 0, [](const Call& call) { print(call, Stage().targets()); }},
    {"shot", "FILE.png", 1, 1, shot},
    {"monkey", "STEPS SEED", 2, 2, monkey},
    {"background", "", 0, 0, [](const Call& call) { call.driver.setInBackground(true); }},
    {"foreground", "", 0, 0, [](const Call& call) { call.driver.setInBackground(false); }},
    {"restart", "", 0, 0, [](const Call& call) { call.driver.restart(); }},
});

void runLine(Driver& driver, std::string_view line, std::ostream& output) {
    const auto words = splitWords(line);
    if (words.empty()) return;
    const auto command = std::ranges::find(kCommands, words[0].text, &Command::name);
    if (command == kCommands.end()) throw ScriptError("there is no command " + words[0].spelling());

    // In "expect not loginUi" two words are skipped and loginUi is left. "until not" alone leaves
    // no argument and gets the usage message. For "type not" nothing is negated and the word is
    // typed.
    const bool negated = command->takesNot() && words.size() > 1 && words[1].is("not");
    const auto arguments = std::span(words).subspan(negated ? 2 : 1);
    if (arguments.size() < command->minArguments || arguments.size() > command->maxArguments) {
        throw ScriptError(fmt::format("usage: {} {}", command->name, command->usage));
    }
    command->run({driver, output, arguments, negated});
}

std::string describeStage() {
    const Stage stage;
    return fmt::format("  screens: {}\n  texts: {}\n  targets:\n    {}", fmt::join(Stage::screens(), " "),
                       fmt::join(quotedTexts(stage), " "), fmt::join(stage.targets(), "\n    "));
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(driver, line, output);
            // Also run after commands that succeeded, so that in a strict run missing content is
            // blamed on the line during which it was noticed.
            driver.checkContent();
        } catch (const ScriptError& error) {
            // The stage is described at once, while it still is as the failed command left it.
            throw ScriptError(fmt::format("line {}: {}: {}\n{}", number, line, error.what(), describeStage()));
        }
    }
    // For a script without lines this is the only check, and it covers what went missing during
    // the launch.
    driver.checkContent();
}

}  // namespace drive
