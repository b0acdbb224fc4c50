/*
 * Checks placement in the object hierarchy, changes of parent and lookups below an object. World
 * values are built from the local ones up through the parents, and setting a world value works the
 * other way to find the local one. A new parent either keeps the world placement, by recomputing
 * the local values, or keeps the local values and lets the object move. Lookups go by path or by
 * component type, and follow the order of siblings.
 */
#include "tests/engine/core/CoreTestRun.h"

namespace engine::test {
namespace {

using Transform = CoreTestRun;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
void ExpectNear(Vec2 actual, Vec2 expected) { ExpectNear(Vec3(actual), Vec3(expected)); }

TEST_F(Transform, WorldPlacementComposesTranslateRotateScaleUpTheHierarchy) {
    SceneObject& parent = runtime.Create("parent");
    parent.SetLocalPosition({1, 2, 5});
    parent.SetLocalEulerAngles({0, 0, 90});  // counter-clockwise
    parent.SetLocalScale({2, 2, 1});
    SceneObject& child = runtime.Create("child", &parent);
    child.SetLocalPosition({1, 0, 1});
    child.SetLocalEulerAngles({0, 0, 30});

    // Scale first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees
    // to (0, 2) and moves by (1, 2) to (1, 4). Depth is 5 + 1 = 6.
    ExpectNear(child.Position(), {1, 4, 6});
    ExpectNear(child.EulerAngles(), {0, 0, 120});
    ExpectNear(child.WorldScale(), {2, 2, 1});
    ExpectNear(parent.Up(), {-1, 0});
    ExpectNear(parent.TransformPoint({0, 1}), {-1, 2});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({0.3f, -0.7f})), {0.3f, -0.7f});

    child.SetPosition({-1, 2, 0});
    // The way back: (-1, 2) less (1, 2) is (-2, 0), turned by -90 degrees it is (0, 2), and halved
    // it is (0, 1). Depth is 0 - 5.
    ExpectNear(child.LocalPosition(), {0, 1, -5});
    child.SetEulerAngles({0, 0, 45});
    // The parent is turned by 90, so a world angle of 45 needs -45 locally. It is reported as a
    // negative angle, not as 315.
    ExpectNear(child.LocalEulerAngles(), {0, 0, -45});
    child.Rotate(10);
    ExpectNear(child.EulerAngles(), {0, 0, 55});
}

TEST_F(Transform, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    SceneObject& from = runtime.Create("from");
    from.SetLocalPosition({3, 0, 0});
    SceneObject& to = runtime.Create("to");
    to.SetLocalPosition({0, -2, 0});
    to.SetLocalEulerAngles({0, 0, -90});
    to.SetLocalScale({0.5f, 0.5f, 1});
    SceneObject& moved = runtime.Create("moved", &from);
    moved.SetLocalPosition({1, 1, 0});
    moved.SetLocalEulerAngles({0, 0, 10});

    moved.SetParent(&to);
    EXPECT_EQ(moved.Parent(), &to);
    EXPECT_EQ(from.ChildCount(), 0u);
    // The object stood at (3, 0) + (1, 1) and stays there, although its new parent is moved,
    // turned and scaled.
    ExpectNear(moved.Position(), {4, 1, 0});
    ExpectNear(moved.EulerAngles(), {0, 0, 10});
    ExpectNear(moved.WorldScale(), {1, 1, 1});
    // The parent halves, so a local scale of 2 is needed to keep the world scale at 1.
    ExpectNear(moved.LocalScale(), {2, 2, 1});

    moved.SetParent(nullptr);
    EXPECT_EQ(moved.Parent(), nullptr);
    ExpectNear(moved.Position(), {4, 1, 0});
    ExpectNear(moved.LocalPosition(), {4, 1, 0});

    // With false the local values are kept instead, so the parent's x of 3 is added and the object
    // shifts from 4 to 7.
    moved.SetParent(&from, false);
    ExpectNear(moved.LocalPosition(), {4, 1, 0});
    ExpectNear(moved.Position(), {7, 1, 0});
}

TEST_F(Transform, ImpossibleParentsAreRefusedWithAnError) {
    SceneObject& root = runtime.Create("root");
    SceneObject& child = runtime.Create("child", &root);
    SceneObject& gone = runtime.Create("gone");
    SceneObject& shape = runtime.CreateTemplate("ShapeTemplate");
    // No frame runs after this, so the destroyed object's memory is still there to be passed as a
    // parent.
    SceneObject::DestroyNow(&gone);
    struct Case {
        const char* name;
        SceneObject& object;
        SceneObject* parent;
    };
    for (const Case& c : {Case{"itself", root, &root}, Case{"its own child", root, &child},
                          Case{"a destroyed parent", child, &gone}, Case{"a template parent", child, &shape},
                          Case{"a template under a live object", shape, &root}}) {
        SCOPED_TRACE(c.name);
        SceneObject* before = c.object.Parent();
        // Without clearing, the error of an earlier case could satisfy the check of a later one
        // that names the same object.
        Log::Clear();
        c.object.SetParent(c.parent);
        EXPECT_EQ(c.object.Parent(), before);
        // The message names the object that was to be moved, not the parent it was refused.
        EXPECT_TRUE(Log::Contains(c.object.Name(), Log::Level::Error));
    }
    EXPECT_EQ(root.ChildCount(), 1u);
    EXPECT_EQ(shape.ChildCount(), 0u);
}

TEST_F(Transform, SiblingsKeepTheirOrderAndFindFollowsPaths) {
    SceneObject& canvas = runtime.Create("Canvas");
    SceneObject& first = runtime.Create("Panel", &canvas);
    SceneObject& second = runtime.Create("Panel", &canvas);
    SceneObject& button = runtime.Create("Button", &second);
    runtime.Create("Label", &first);

    // The first Panel holds only a Label, so the search has to go back and try the second one.
    EXPECT_EQ(canvas.Find("Panel/Button"), &button) << "the search goes on past a first match without it";
    EXPECT_EQ(canvas.Find("Panel"), &first);
    EXPECT_EQ(canvas.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(canvas.Find("Button"), nullptr) << "paths start at the children";
    EXPECT_EQ(canvas.Find(""), nullptr);

    EXPECT_EQ(second.SiblingIndex(), 1);
    second.PlaceAmongSiblings(0);
    EXPECT_EQ(canvas.Child(0), &second);
    // An index past the last child gives null.
    EXPECT_EQ(canvas.Child(2), nullptr);
    EXPECT_TRUE(button.IsChildOf(canvas));
    EXPECT_FALSE(canvas.IsChildOf(button));
}

struct Marker : Cloneable<Marker, Behaviour> {
    explicit Marker(int id_) : id(id_) {}
    int id;
};

std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (const Marker* m : markers) ids.push_back(m->id);
    return ids;
}

TEST_F(Transform, ComponentsInChildrenAreFoundDepthFirstActiveOnesUnlessAsked) {
    // The ids are numbered in the order a depth-first walk meets them. Both markers of the
    // inactive branch come last, so leaving it out cuts 4 and 5 from the end.
    auto tree = [](SceneObject& root) {
        root.AddComponent<Marker>(1);
        SceneObject& a = SceneObject::Create("a", &root);
        a.AddComponent<Marker>(2);
        SceneObject::Create("a1", &a).AddComponent<Marker>(3);
        SceneObject& b = SceneObject::Create("b", &root);
        b.AddComponent<Marker>(4);
        b.AddComponent<Marker>(5);
        b.SetActive(false);
    };
    SceneObject& live = runtime.Create("live");
    tree(live);
    SceneObject& shape = runtime.CreateTemplate("ShapeTemplate");
    tree(shape);
    // A template is never active in the hierarchy, yet it gives the same result as the live tree.
    // The search therefore goes by the objects' own active flags from the starting object down.
    for (SceneObject* root : {&live, &shape}) {
        SCOPED_TRACE(root->Name());
        EXPECT_EQ(Ids(root->FindAllInTree<Marker>()), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(Ids(root->FindAllInTree<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
        // The starting object's own flag counts too: b is inactive, so even its own markers are
        // passed over.
        EXPECT_EQ(root->Find("b")->FindInTree<Marker>(), nullptr);
        EXPECT_EQ(root->Find("b")->FindInTree<Marker>(true)->id, 4);
        EXPECT_EQ(root->Find("a")->FindInTree<Marker>()->id, 2);
        std::vector<Marker*> own;
        // GetComponents looks at one object only and ignores whether it is active, returning the
        // markers in the order they were added.
        root->Find("b")->GetComponents(own);
        EXPECT_EQ(Ids(own), (std::vector<int>{4, 5}));
    }
    EXPECT_EQ(live.GetComponent<Recorder>(), nullptr);
}

} // namespace
} // namespace engine::test
