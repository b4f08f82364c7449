/*
 * Reads a layout file recursively into a tree of nodes, then hands named nodes and tap handlers to
 * the root's class. A Builder serves a single read and shares its styles and node count with all
 * the layouts embedded in it. Names and buttons gather in a Scope while the tree grows. A root
 * with a class gets its own Scope and is bound as soon as its tree is complete, so an embedded
 * owner is finished before the outer one is bound.
 */
#include "engine/layout/LayoutReader.h"

#include <vector>

#include <pugixml.hpp>

#include "engine/layout/Bindings.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutNodes.h"
#include "engine/scene/Director.h"
#include "engine/service/Files.h"
#include "engine/widget/Menu.h"

namespace engine {
namespace {

constexpr std::string_view kStylesFile = "Styles.ccbi";

// A layout or a style that contains itself runs into one of these.
constexpr int kDeepestNesting = 40;
// The depth alone is not enough: a layout that includes itself twice doubles at each level, which
// could reach 2^40 nodes before the nesting limit ends it.
constexpr int kMostNodes = 20'000;

bool parseFile(pugi::xml_document& document, std::string_view file) {
    const std::optional<std::string> bytes = Files::read(file);
    return bytes && document.load_buffer(bytes->data(), bytes->size());
}

bool isLayoutDocument(const pugi::xml_document& document) {
    return static_cast<bool>(document.child("layout"));
}

}  // namespace

class LayoutReader::Builder {
public:
    // The result may be ignored: without a styles element the lookups get null, and an element
    // that names a style reports it.
    explicit Builder(const LayoutReader& reader) : mReader(reader) { parseFile(mStyles, kStylesFile); }

    Node* read(std::string_view file) {
        Scope outermost;
        return read(file, outermost, 0);
    }

private:
    struct Wire {
        Button* button;
        // A copy, since the document of an embedded layout is gone by the time the outer owner is
        // bound.
        std::string selector;
    };
    // What one owner may bind. An embedded layout without a class of its own adds to that of the outer one.
    struct Scope {
        Bindings::NamedNodes nodes;
        std::vector<Wire> wires;
    };

    Node* read(std::string_view file, Scope& outer, int depth) {
        pugi::xml_document document;
        if (!parseFile(document, file) || !isLayoutDocument(document)) {
            reportMissing(Asset::Layout, file);
            return nullptr;
        }
        // The element and its children point into `document`, which therefore has to live until
        // the tree is filled.
        const LayoutElement element(document.child("layout").internal_object(),
                                    mStyles.child("styles").internal_object(), file);
        // Without a class, the names go to the outer scope, so the including owner can bind them
        // as its own.
        if (!element.has("class")) return fill(Layer::create(), element, winSize(), outer, depth);

        const auto loader = mReader.mLoaders.find(element.text("class"));
        if (loader == mReader.mLoaders.end()) {
            element.reportFault(concat("class ", element.text("class")));
            return nullptr;
        }
        Scope own;
        Node* root = fill(loader->second(), element, winSize(), own, depth);
        bind(*root, std::move(own));
        return root;
    }

    Node* fill(Node* node, const LayoutElement& element, Size parentSize, Scope& scope, int depth) {
        // The node is placed before its children are added, because their percentages refer to its
        // content size.
        placeLayoutNode(*node, element, parentSize);
        for (const LayoutElement& child : element.children()) add(*node, child, scope, depth + 1);
        return node;
    }

    void add(Node& parent, const LayoutElement& element, Scope& scope, int depth) {
        // The count runs across embedded layouts. A refused element is left out with all its
        // children, while its siblings are still tried.
        if (depth > kDeepestNesting || ++mNodeCount > kMostNodes) return element.reportFault("is one too many");

        // Inside a parent without a size, such as a plain node, percentages refer to the window.
        const Size room = parent.contentSize().empty() ? winSize() : parent.contentSize();
        Node* node =
            element.kind() == "include" ? read(element.text("layout"), scope, depth) : createLayoutNode(element, room);
        if (!node) return element.reportFault("cannot be built");

        // For an include, this applies the include's attributes over those of the embedded root,
        // and adds the include's own children to it.
        fill(node, element, room, scope, depth);
        enlist(*node, element, scope);
        // This comes after fill(), because a menu made for a lone item takes over the item's
        // order, which fill() sets.
        holderFor(*node, parent).addChild(node);
    }

    // A menu item that the file puts in no menu gets one of its own.
    static Node& holderFor(Node& node, Node& parent) {
        if (!dynamic_cast<MenuItem*>(&node) || dynamic_cast<Menu*>(&parent)) return parent;
        return *parent.addChild(Menu::create(), node.zOrder());
    }

    static void enlist(Node& node, const LayoutElement& element, Scope& scope) {
        const std::string name(element.text("name"));
        const std::string selector(element.text("onTap"));
        // A name given twice is a slip in the file; the later node is the one bound.
        if (!name.empty() && !scope.nodes.insert_or_assign(name, &node).second) {
            element.reportFault(concat("repeats ", name));
        }
        if (auto* button = dynamic_cast<Button*>(&node); button && !selector.empty()) {
            scope.wires.push_back({button, selector});
        }
        node.setName(concat(name, name.empty() || selector.empty() ? "" : " ", selector));
    }

    static void bind(Node& root, Scope scope) {
        auto* owner = dynamic_cast<LayoutOwner*>(&root);
        // Without an owner nothing is wired, and the buttons keep their empty handlers.
        if (!owner) return;

        Bindings bindings(root, std::move(scope.nodes));
        // The owner has to name its handlers before the loop looks them up, and onNodeLoaded()
        // comes last so that it finds the buttons wired as well.
        owner->bind(bindings);
        for (const auto& [button, selector] : scope.wires) {
            const auto kind = dynamic_cast<MenuItem*>(button) ? Bindings::Selector::Menu : Bindings::Selector::Control;
            button->setHandler(bindings.handlerFor(kind, selector));
        }
        owner->onNodeLoaded();
    }

    const LayoutReader& mReader;
    pugi::xml_document mStyles;
    int mNodeCount = 0;
};

void LayoutReader::registerLoader(std::string_view className, Loader loader) {
    // Registering a class again replaces its loader.
    mLoaders.insert_or_assign(std::string(className), std::move(loader));
}

Node* LayoutReader::read(std::string_view file) const {
    return Builder(*this).read(file);
}

bool LayoutReader::isLayout(std::string_view bytes) {
    pugi::xml_document document;
    // Only the syntax and the root element are checked; unknown classes or kinds show up in
    // read().
    return document.load_buffer(bytes.data(), bytes.size()) && isLayoutDocument(document);
}

}  // namespace engine
