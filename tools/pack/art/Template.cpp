/*
 * Compiles a template's text once into nested closures, the steps, and runs them for every
 * drawing. The compiler walks the text with a single offset: block collects what next returns, and
 * the directives for if and for call block again for their bodies. Running a step appends to the
 * drawing's SVG or changes the variables of the scope. Each draw has a scope of its own, while the
 * drawing is shared by all templates that use each other.
 */
#include "tools/pack/art/Template.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/pack/art/Studio.h"

namespace pack {
namespace {

using Step = Template::Step;

// Counts the outermost template too: the 17th level throws.
constexpr int kDeepestUse = 16;

Step sequence(std::vector<Step> steps) {
    return [all = std::move(steps)](Scope& scope, Drawing& drawing) {
        for (const Step& step : all) step(scope, drawing);
    };
}

// The innermost place wins: an error that already has one passes through unchanged, so a mistake
// in a used template is reported there and not at the use.
template <class Action>
auto locatingErrors(const SourceLine& where, const Action& action) {
    try {
        return action();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(where, error.what());
    }
}

// A name that stands alone passes on the variable of that name.
std::vector<Assignment> parseArguments(std::string_view text) {
    // After this, no assignment has an empty value, so let and use can call each one unchecked.
    if (text.empty()) return {};
    std::vector<Assignment> arguments = parseAssignments(text);
    for (Assignment& argument : arguments) {
        if (!argument.value) argument.value = parseExpression(argument.name);
    }
    return arguments;
}

std::pair<std::string, std::string> splitFirstWord(std::string_view text) {
    const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
    // Without a separator, end is the size of the text, and substr would throw for a start beyond
    // it. "if a < b" gives "if" and "a < b"; "end" gives "end" and an empty rest.
    return {std::string(text.substr(0, end)), std::string(text.substr(std::min(end + 1, text.size())))};
}

}  // namespace

class Template::Compiler {
public:
    Compiler(Template& owner, const std::filesystem::path& file)
        : mOwner(owner), mFile(file.string()), mText(readFile(file)) {}

    Step compile() {
        Step body = block();
        // Only the end of the file may close the outermost block.
        if (!mCloser.empty()) throw SourceError(here(), fmt::format("<?{}?> closes nothing", mCloser));
        return body;
    }

private:
    // Reads up to <?else?>, <?end?> or the end of the file, and leaves in mCloser which it was.
    Step block() {
        std::vector<Step> steps;
        // Local, because blocks nested in this one overwrite mCloser with their own "end" and must
        // not stop this loop.
        std::string closer;
        while (mOffset < mText.size() && closer.empty()) {
            const SourceLine where = here();
            const Step step = locatingErrors(where, [&] { return next(closer); });
            // Comments, size and the closers leave nothing to run.
            if (!step) continue;
            // The place is kept with the step, since errors can also arise long after compiling,
            // when the step runs.
            steps.push_back([where, step](Scope& scope, Drawing& drawing) {
                locatingErrors(where, [&] { step(scope, drawing); });
            });
        }
        mCloser = closer;
        return sequence(std::move(steps));
    }

    Step next(std::string& closer) {
        if (enclosed("<!--", "-->")) return nullptr;
        // The first closing brace ends the expression, even one inside a text.
        if (const auto text = enclosed("{", "}")) {
            return [value = parseExpression(*text)](Scope& scope, Drawing& drawing) {
                drawing.svg += value(scope).text();
            };
        }
        if (const auto text = enclosed("<?", "?>")) {
            const auto [keyword, rest] = splitFirstWord(*text);
            if (keyword != "else" && keyword != "end") return directive(keyword, rest);
            closer = keyword;
            return nullptr;
        }
        // None of the openings stands at the offset itself, or it would have been handled above,
        // so the literal has at least one character and the loop in block moves on.
        const std::size_t end =
            std::min({mText.find('{', mOffset), mText.find("<?", mOffset), mText.find("<!--", mOffset), mText.size()});
        std::string literal = mText.substr(mOffset, end - mOffset);
        mOffset = end;
        return [literal](Scope&, Drawing& drawing) { drawing.svg += literal; };
    }

    Step directive(const std::string& keyword, const std::string& rest) {
        if (keyword == "param") return parameters(rest);
        if (keyword == "let") return let(rest);
        if (keyword == "if") return branch(rest);
        if (keyword == "for") return loop(rest);
        if (keyword == "use") return use(rest);
        if (keyword != "size") throw std::runtime_error(fmt::format("no directive '{}'", keyword));
        mOwner.mDefaultSize = rest;
        return nullptr;
    }

    Step parameters(const std::string& text) {
        const std::vector<Assignment> defaults = parseAssignments(text);
        // The names are recorded while compiling because checkArguments needs them before the body
        // runs.
        for (const Assignment& parameter : defaults) mOwner.mParameters.push_back(parameter.name);
        return [defaults](Scope& scope, Drawing&) {
            for (const auto& [name, value] : defaults) {
                // Defaults are worked out in order and only for what is missing. With "a = 2, b =
                // a * 2", b is 4, or 10 when a is given as 5. A default for x, y, seed or t has no
                // effect, as draw has already set them.
                if (scope.variables.contains(name)) continue;
                if (!value) throw std::runtime_error(fmt::format("'{}' must be given", name));
                scope.variables[name] = value(scope);
            }
        };
    }

    static Step let(const std::string& text) {
        return [assignments = parseArguments(text)](Scope& scope, Drawing&) {
            for (const auto& [name, value] : assignments) scope.variables[name] = value(scope);
        };
    }

    Step branch(const std::string& text) {
        const Expression test = parseExpression(text);
        const Step yes = block();
        // A second else, or the end of the file, is left in mCloser and makes expectEnd throw.
        const Step no = mCloser == "else" ? block() : sequence({});
        expectEnd();
        return [test, yes, no](Scope& scope, Drawing& drawing) { (test(scope).isTrue() ? yes : no)(scope, drawing); };
    }

    Step loop(const std::string& text) {
        const auto [name, rest] = splitFirstWord(text);
        if (!rest.starts_with("< ")) throw std::runtime_error("expected <?for name < count?>");
        const Expression count = parseExpression(rest.substr(1));
        const Step body = block();
        expectEnd();
        return [counter = name, count, body](Scope& scope, Drawing& drawing) {
            // Evaluated once, so the body cannot change the number of rounds. A count of 2.5 gives
            // three rounds, 0, 1 and 2; zero or less gives none.
            const double end = count(scope).number();
            for (int index = 0; index < end; ++index) {
                // Set afresh each round, whatever the body did to it. After the loop the variable
                // keeps its last value.
                scope.variables[counter] = index;
                body(scope, drawing);
            }
        };
    }

    static Step use(const std::string& text) {
        const auto [name, rest] = splitFirstWord(text);
        return [used = name, assignments = parseArguments(rest)](Scope& scope, Drawing& drawing) {
            Variables arguments;
            // Apart from these four, the used template sees only what it is given. x and y are
            // left out because its group already lies inside the caller's, and passing them on
            // would shift it twice.
            for (const char* shared : {"w", "h", "seed", "t"}) arguments[shared] = scope.variables.at(shared);
            // Evaluated in the caller's scope, and after the shared ones, so that "w = w / 2" can
            // replace the width.
            for (const auto& [parameter, value] : assignments) arguments[parameter] = value(scope);
            scope.studio.findTemplate(used).draw(scope.studio, std::move(arguments), drawing);
        };
    }

    // Moves the offset past the closing mark only on a match; otherwise it stays put, so that next
    // can try another opening.
    std::optional<std::string> enclosed(std::string_view opening, std::string_view closing) {
        if (mText.compare(mOffset, opening.size(), opening) != 0) return std::nullopt;
        const std::size_t start = mOffset + opening.size();
        const std::size_t end = mText.find(closing, start);
        if (end == std::string::npos) throw std::runtime_error(fmt::format("{} is not closed", opening));
        mOffset = end + closing.size();
        return mText.substr(start, end - start);
    }

    void expectEnd() const {
        // Reported at the line where the directive begins, because next runs inside locatingErrors
        // with that place.
        if (mCloser != "end") throw std::runtime_error("this has no <?end?>");
    }

    SourceLine here() const { return {mFile, lineAt(mText, mOffset)}; }

    Template& mOwner;
    std::string mFile;
    std::string mText;
    std::size_t mOffset = 0;
    std::string mCloser;
};

Template::Template(const std::filesystem::path& file) : mName(file.stem()) {
    mBody = Compiler(*this, file).compile();
}

void Template::draw(const Studio& studio, Variables arguments, Drawing& drawing) const {
    // Comes before id is added, which is not a parameter, so a caller that passes an id gets an
    // error.
    checkArguments(arguments);
    if (++drawing.depth > kDeepestUse) throw std::runtime_error(fmt::format("{} uses itself without end", mName));
    for (const char* name : {"x", "y", "seed", "t"}) arguments.try_emplace(name, 0);
    // Differs for each template drawn into the same drawing, i0-, i1- and so on, so element ids
    // that start with it do not collide.
    arguments["id"] = fmt::format("i{}-", drawing.instances++);
    drawing.svg += fmt::format("<g transform=\"translate({} {})\">", arguments["x"].text(), arguments["y"].text());
    Scope scope{studio, std::move(arguments)};
    mBody(scope, drawing);
    drawing.svg += "</g>";
    --drawing.depth;
}

void Template::checkArguments(const Variables& arguments) const {
    for (const auto& [name, value] : arguments) {
        if (std::ranges::find(mParameters, name) != mParameters.end()) continue;
        throw std::runtime_error(
            fmt::format("{} has no parameter '{}', only {}", mName, name, fmt::join(mParameters, ", ")));
    }
}

}  // namespace pack
