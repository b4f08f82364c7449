/*
 * Checks how nodes place, order and nest their children, and how points are converted between a
 * node, the stage and the frame. Trees are built under the fixture's scene, and the expected
 * values follow from position, anchor, scale and rotation.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using NodeTest = StageTest;

// Turning by sines and cosines leaves small rounding errors, so points are compared by distance.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Point{x, y}).length() < 0.001f;
}

std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Node* child : parent.children()) tags.push_back(child->tag());
    return tags;
}

TEST_F(NodeTest, ScalesAndTurnsClockwiseAboutItsAnchor) {
    Node* parent = addNode();
    parent->setPosition(10, 20);
    Node* node = parent->addChild(Node::create());
    node->setContentSize({20, 10});
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition(30, 30);
    node->setScale(2, 1);
    node->setRotation(90);

    // The point lies (10, 0) from the anchor, scaling makes that (20, 0) and the clockwise turn
    // (0, -20). Adding the node's position gives (30, 10), and the parent's (40, 30).
    EXPECT_THAT(node->convertToWorldSpace({20, 5}), IsAt(40, 30));
    EXPECT_THAT(node->convertToNodeSpace({45, 50}), IsAt(10, 10));
    EXPECT_THAT(node->boundingBox().origin, IsAt(25, 10));
    EXPECT_TRUE(node->containsWorldPoint({40, 68}));
    EXPECT_FALSE(node->containsWorldPoint({48, 50}));

    // A scale of zero cannot be undone, so even the node's own centre must count as outside.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({40, 50}));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    Layer* layer = scene->addChild(Layer::create());
    layer->setPosition(10, 0);
    EXPECT_EQ(layer->boundingBox(), Rect(10, 0, 100, 100));
    // The centre stays at (60, 50), so halving 100 to 50 moves the corner to (35, 25).
    layer->setScale(0.5f);
    EXPECT_EQ(layer->boundingBox(), Rect(35, 25, 50, 50));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    Node* first = scene->addChild(Node::create(), 0, 1);
    scene->addChild(Node::create(), 5, 2);
    scene->addChild(Layer::create(), 0, 3);
    scene->addChild(Node::create(), -1, 4);
    EXPECT_THAT(tagsOf(*scene), ElementsAre(4, 1, 3, 2));

    // A new z counts as a new arrival: the node goes behind tag 2, which already had z 5.
    first->setZOrder(5);
    EXPECT_THAT(tagsOf(*scene), ElementsAre(4, 3, 2, 1));
    EXPECT_TRUE(scene->getChildByTag<Layer>(3));
    EXPECT_FALSE(scene->getChildByTag<Layer>(2));
}

TEST_F(NodeTest, AChildMovesBetweenParentsButNeverBelowItself) {
    Node* parent = addNode();
    Node* child = scene->addChild(Node::create(), 7, 1);
    parent->addChild(child);
    // The parent already holds this child, so the call would close a loop and must change nothing.
    child->addChild(parent);

    EXPECT_EQ(scene->children().size(), 1u);
    EXPECT_EQ(parent->getChildByTag(1), child);
    EXPECT_EQ(child->zOrder(), 7);
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(child->children().empty());
}

TEST_F(NodeTest, VisibilityAndDescentLookUpTheWholeTree) {
    Node* child = addNode()->addChild(Node::create());
    EXPECT_TRUE(child->isChildTransfer(scene));
    EXPECT_FALSE(child->isChildTransfer(child));
    EXPECT_FALSE(child->isChildTransfer(nullptr));

    scene->setVisible(false);
    // With false the hidden scene makes the child invisible; with true it is left out of the
    // answer.
    EXPECT_FALSE(child->isVisibleTransfer(false));
    EXPECT_TRUE(child->isVisibleTransfer(true));
}

TEST_F(NodeTest, TheDesignSizeIsStretchedToTheFrame) {
    director.setFrameSize({200, 400});
    // The axes stretch separately, and y runs down in the frame but up in the design: 50 / 2 = 25,
    // and 100 - 100 / 4 = 75.
    EXPECT_THAT(director.frameToDesign({50, 100}), IsAt(25, 75));
    EXPECT_THAT(director.designToFrame({25, 75}), IsAt(50, 100));
}

}  // namespace
}  // namespace engine
