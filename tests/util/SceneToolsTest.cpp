/*
 * Exercises scene helpers in a test engine: a singleton component, delayed routines, child lookup,
 * row filling and JPEG encoding. Counter records how often it was initialised, which shows whether
 * the instance was found, kept or made anew. The other tests build small node trees or noise
 * pictures and compare names, log entries and encoded sizes.
 */
#include "engine/Random.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "util/SimpleRoutineMgr.h"
#include "util/SingletonComponent.h"
#include "util/UITool.h"

using namespace engine;

namespace {

using SceneToolsTest = EngineTest;

class Counter : public Vorn::Utilities::SingletonComponent<Counter> {
public:
    int initialisations = 0;

private:
    void Initialize() override { ++initialisations; }
};

TEST_F(SceneToolsTest, ASingletonComponentIsFoundOrMadeAndStaysAlone) {
    const Ref<Counter> placed = Node::Create("placed")->Add<Counter>();
    EXPECT_EQ(&Counter::instance(), placed.Get());

    const Ref<Node> second = Node::Create("second");
    second->Add<Counter>();
    // The duplicate takes its whole node with it, so the Ref turns false.
    EXPECT_FALSE(second);

    AddFile("Scenes/Next.json", "{}");
    Scene::Get().LoadNow("Next");
    ASSERT_TRUE(placed);
    EXPECT_EQ(Counter::instance().initialisations, 1);

    placed->GetNode()->Destroy();
    EXPECT_EQ(Counter::instance().GetNode()->Name(), "Counter");
    // This is a new object with its own count, so it stands at 1 again, not at 2.
    EXPECT_EQ(Counter::instance().initialisations, 1);
}

TEST_F(SceneToolsTest, RoutinesRunAndStopOnTheCurrentHost) {
    SimpleRoutineMgr& routines = SimpleRoutineMgr::Ins();
    std::string ran;
    const auto start = [&](char name) {
        // The name is copied because the action runs after start has returned.
        return routines.WaitSecondDoAction(0.7f, [&, name] { ran += name; });
    };

    EXPECT_FALSE(start('-').IsRunning());
    routines.SetBehaviour(Node::Create("old")->Add<Component>());
    const RoutineHandle onOldHost = start('a');
    routines.SetBehaviour(Node::Create("new")->Add<Component>());
    // The host is the new node by now, so this does not reach the routine on the old one and 'a'
    // still runs. The next line does stop 'b'.
    routines.StopRoutine(onOldHost);
    routines.StopRoutine(start('b'));
    start('c');

    Wait(0.6);
    EXPECT_EQ(ran, "");
    Wait(1);
    EXPECT_EQ(ran, "ac");
}

TEST_F(SceneToolsTest, FindChildLooksOneLevelDownAndReportsTwins) {
    const Ref<Node> parent = Node::Create("parent");
    for (const char* name : {"A", "B", "A"}) Node::Create(name, parent);
    // C sits below B and is a grandchild of parent, so the search for it must fail.
    Node::Create("C", parent->Child(1));

    EXPECT_EQ(HierarchyTool::FindChild(parent, "A"), parent->Child(0));
    EXPECT_EQ(mLog.Take("存在同名子物体"), 1);
    EXPECT_FALSE(UITool::FindChild<Component>(parent, "C"));
    EXPECT_EQ(mLog.Take("在游戏物体parent下面查找不到C"), 1);
}

TEST_F(SceneToolsTest, ARowShowsExactlyTheCountAskedFor) {
    const Ref<Node> row = Node::Create("row");
    for (const char* name : {"a", "b", "c"}) Node::Create(name, row);

    const std::pair<int, const char*> kSteps[] = {{1, "a--"}, {0, "---"}, {5, "abcaa"}, {3, "abc--"}};
    for (const auto& [count, expected] : kSteps) {
        // Child b merely leads to its row. Asking for 5 adds two copies of the first child, and
        // asking for 3 afterwards hides them instead of removing them.
        HierarchyTool::InstantiateCorrspondingCountGo(row->Child(1), count);
        std::string shown;
        for (const Ref<Node>& child : row->Children()) shown += child->IsActive() ? child->Name() : "-";
        EXPECT_EQ(shown, expected);
    }
}

Bitmap Noise(int side) {
    Bitmap picture(side, side);
    for (uint8_t& channel : picture.pixels) channel = Random::Shared().Range(0, 256);
    return picture;
}

TEST_F(SceneToolsTest, JpegQualityDropsOnlyAsFarAsNeeded) {
    const Bitmap small = Noise(32), middling = Noise(256), large = Noise(512);
    EXPECT_TRUE(UITool::GetJpgData(Texture(small)) == small.EncodeJpeg(75));
    EXPECT_TRUE(UITool::GetJpgData(Texture(large)) == large.EncodeJpeg(25));

    const size_t size = UITool::GetJpgData(Texture(middling)).size();
    EXPECT_LT(size, UITool::kJpegLimit);
    // Under the limit yet larger than at quality 25, so a higher quality was kept.
    EXPECT_GT(size, middling.EncodeJpeg(25).size());

    const auto resized = Bitmap::Decode(UITool::ReSetTextureSize(Texture(small), 10, 20));
    EXPECT_EQ(Vec2i(resized.value().width, resized->height), Vec2i(10, 20));
}

}  // namespace
