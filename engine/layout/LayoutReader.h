// Builds a tree of nodes from a layout file and binds it to its root. docs/layouts.md describes the format.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Node;

class LayoutReader {
public:
    using Loader = std::function<Node*()>;

    // Says what to make for a layout whose root names this class.
    void registerLoader(std::string_view className, Loader loader);

    // Null, and reported, when the file is missing or damaged or its class has no loader.
    Node* read(std::string_view file) const;
    // Whether the bytes hold a layout, as read() wants them. Safe on any thread.
    static bool isLayout(std::string_view bytes);

private:
    class Builder;

    std::map<std::string, Loader, std::less<>> mLoaders;
};

}  // namespace engine
