// A piece of SVG with {expressions} and <?directives?>, which docs/content.md describes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/pack/Source.h"
#include "tools/pack/art/Expression.h"

namespace pack {

// A document in the making.
struct Drawing {
    std::string svg;
    int instances = 0;
    int depth = 0;
};

class Template {
public:
    using Step = std::function<void(Scope&, Drawing&)>;

    explicit Template(const std::filesystem::path& file);

    // The arguments are the template's own parameters and the ones that all share: w, h, x, y, seed and t.
    void draw(const Studio& studio, Variables arguments, Drawing& drawing) const;

    // What <?size?> gave, or nothing.
    const std::string& defaultSize() const { return mDefaultSize; }

private:
    class Compiler;

    void checkArguments(const Variables& arguments) const;

    std::string mName;
    std::string mDefaultSize;
    std::vector<std::string> mParameters{"w", "h", "x", "y", "seed", "t"};
    Step mBody;
};

}  // namespace pack
