/*
 * These tests drive nodes, components, templates, scene changes and routines through a running
 * engine, and check what can be observed from outside. Probe components and the routines write
 * what happens to them into one shared log, which a test reads and empties with Heard(). Time
 * passes only when a test calls Step or Wait, so each expectation is tied to a known number of
 * frames. Templates come from JSON, either inline through Build or as files that AddFile must
 * supply before anything loads them.
 */
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include "engine/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

std::vector<std::string> gHeard;

// Emptying the log on every read means that an expectation covers just what was heard since the
// last call. A bare call throws away what a test's preparations wrote.
std::vector<std::string> Heard() { return std::exchange(gHeard, {}); }

class Probe : public Component {
public:
    // Naming the field here lets a template set it, and lets a copied node have its reference
    // redirected.
    void Describe(Fields& fields) override { fields("label", label); }

    Ref<Text> label;
    std::function<void()> onTick;

private:
    void Note(const char* hook) { gHeard.push_back(GetNode()->Name() + " " + hook); }
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void Started() override { Note("started"); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }
    void Tick() override {
        if (onTick) onTick();
    }
};

class SceneTest : public EngineTest {
protected:
    // Templates find components by registered name, so this must run before any JSON with a
    // "Probe" entry is built.
    SceneTest() { RegisterComponent<Probe>("Probe"); }
};

// Under an inactive parent only the creation is heard. Started comes once, with the first
// enabling, and Destroy runs both closing hooks before it returns. Two steps, none while disabled,
// then one more make the 3 ticks.
TEST_F(SceneTest, AComponentHearsItsLifeInOrder) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    const Ref<Probe> probe = Node::Create("a", parent)->Add<Probe>();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a created"));

    int ticks = 0;
    probe->onTick = [&] { ++ticks; };
    parent->SetActive(true);
    Step(2);
    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    Step();
    parent->Destroy();
    EXPECT_THAT(Heard(), ElementsAre("a enabled", "a started", "a disabled", "a enabled", "a disabled",
                                     "a destroyed"));
    EXPECT_EQ(ticks, 3);
    // A reference to a destroyed component turns false, and using it throws instead of touching
    // freed memory.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->IsEnabled(), DeadRefError);
}

TEST_F(SceneTest, ATickMayFailOrDestroyAndTheFrameGoesOn) {
    const Ref<Node> doomed = Node::Create("doomed");
    int reached = 0;
    Node::Create("thrower")->Add<Probe>()->onTick = [] { throw std::runtime_error("oops"); };
    // The reference is captured by value, so the callback keeps its own. Destroying the node takes
    // its child along before the child's turn to tick, which leaves "thrower" and "last" as the 2
    // nodes counted.
    doomed->Add<Probe>()->onTick = [=] { doomed->Destroy(); };
    Node::Create("child", doomed)->Add<Probe>()->onTick = [] { FAIL() << "ticked after its destruction"; };
    Node::Create("last")->Add<Probe>()->onTick = [&] { ++reached; };
    Step();
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(mLog.Take("Probe::Tick on thrower: oops"), 1);
    EXPECT_EQ(Scene::Get().NodeCount(), 2);
}

TEST_F(SceneTest, AnchorsPivotsAndScalePlaceARectangle) {
    const Ref<Node> root = Build(R"({"anchor": "stretch", "children": [
        {"name": "bar", "anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [-20, 100], "children": [
            {"name": "dot", "anchor": [0, 0.5], "position": [30, 0], "size": [10, 20], "scale": 2, "rotation": 90}]}]})");
    // The anchors span the top edge of a 720 by 1280 screen, and size is added to that span: 720 -
    // 20 = 700 wide. The pivot, at the middle of the top, lies at (360, 1280), so the corner is
    // (360 - 350, 1280 - 100).
    EXPECT_EQ(root->Find("bar")->WorldRect(), (Rect{10, 1180, 700, 100}));

    const Ref<Node> dot = root->Find("bar/dot");
    // Position counts from the parent's pivot, AnchoredPosition from the anchor. The anchor is the
    // middle of the bar's left edge, (10, 1230), so the dot is at (40, 1230), which is (-320, -50)
    // from (360, 1280).
    EXPECT_EQ(dot->Position(), Vec2(-320, -50));
    // The quarter turn swaps the sides, so the width is the height of 20 times the scale of 2.
    EXPECT_NEAR(dot->WorldRect().width, 40, 0.001);
    // The point lies 10 above the dot. Halved by the scale and turned back by 90 degrees, (0, 10)
    // becomes (5, 0).
    EXPECT_LT(Length(dot->ToLocal({40, 1240}) - Vec2(5, 0)), 0.001);
    dot->SetWorldPosition({100, 100});
    EXPECT_EQ(dot->AnchoredPosition(), Vec2(90, -1130));
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndCannotFormALoop) {
    const Ref<Node> root = Build(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    // An index past the end means the last place: a, b, c becomes b, c, a, and moving c to the
    // front gives c, b, a.
    root->Find("a")->SetSiblingIndex(99);
    root->Find("c")->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0)->Name() + root->Child(1)->Name() + root->Child(2)->Name(), "cba");
    EXPECT_THROW(root->SetParent(root->Child(0)), std::invalid_argument);
}

TEST_F(SceneTest, ReferencesInACopyPointIntoTheCopy) {
    const Ref<Node> original = Build(R"({"Probe": {"label": "title"},
        "children": [{"name": "box", "children": [{"name": "t", "key": "title", "Text": {"text": "one"}}]}]})");
    // The text is changed after building, so the copy can only show "two" if it takes the node's
    // present state and not its template's.
    original->Get<Probe>()->label->SetText("two");
    const Ref<Node> copy = original->Copy({});
    EXPECT_EQ(copy->Get<Probe>()->label, copy->Keyed("title")->Get<Text>());
    EXPECT_NE(copy->Get<Probe>()->label, original->Get<Probe>()->label);
    EXPECT_EQ(copy->Get<Probe>()->label->GetText(), "two");
}

TEST_F(SceneTest, ATemplateBuildsOnAnother) {
    AddFile("Base.json", R"({"size": [10, 10], "Probe": {}, "children": [
        {"name": "caption", "Text": {"text": "base", "size": 40}}, {"name": "icon"}]})");
    // Children are matched with the base's by name. A null drops a component, fields left out keep
    // the base's value, and a new name is appended, so "extra" follows "caption" once "icon" is
    // gone.
    const Ref<Node> made = Build(R"({"base": "Base", "Probe": null, "children": [
        {"name": "caption", "Text": {"text": "own"}}, {"name": "icon", "remove": true}, {"name": "extra"}]})");
    EXPECT_EQ(made->Size(), Vec2(10, 10));
    EXPECT_FALSE(made->Get<Probe>());
    EXPECT_EQ(made->Find("caption")->Get<Text>()->GetText(), "own");
    EXPECT_EQ(made->Find("caption")->Get<Text>()->FontSize(), 40);
    EXPECT_FALSE(made->Find("icon"));
    EXPECT_EQ(made->Child(1)->Name(), "extra");
}

TEST_F(SceneTest, ABadTemplateNamesTheFileAndThePlace) {
    const std::pair<const char*, const char*> kCases[] = {
        {"{\n\"name\": }", "line 2"},
        {R"({"children": [{"name": "x", "Txet": {}}]})", "Bad/x: unknown field or component Txet"},
        {R"({"children": [{"name": "x", "Text": {"colour": 1}}]})", "Bad/x Text: unknown field colour"},
        {R"({"Text": {"color": "red"}})", "Bad Text color: expected #RRGGBB"},
        {R"({"Image": {"sprite": "No/such"}})", "Bad Image sprite: there is no such asset"},
        {R"({"Probe": {"label": "."}})", "Bad Probe label: the node lacks"},
        {R"({"position": [1, 2, 3]})", "Bad position: expected 2 numbers"},
        {R"({"Particles": {"rate": 1e30}})", "Bad Particles rate: the number is too large"},
        {R"({"base": "Bad"})", "cycle"},
        {R"({"base": "Twice0"})", "too large"},
        {R"({"RawImage": {"texture": "../plinkora/UI"}})", "no such asset"},
        {R"({"RecyclingList": {"cell": "Bad"}})", "contains itself"},
    };
    // Each file uses the next one twice, so 21 tiny files would unfold into 2^20, over a million,
    // copies of the last. The loader has to refuse by size, since there is no cycle to find.
    for (int step = 0; step < 20; ++step) {
        AddFile(fmt::format("Twice{}.json", step),
                fmt::format(R"({{"children": [{{"base": "Twice{0}"}}, {{"base": "Twice{0}"}}]}})", step + 1));
    }
    AddFile("Twice20.json", "{}");
    for (const auto& [json, complaint] : kCases) {
        // Every case reuses the one name, which the self-references in the table rely on, so a
        // load must see the new contents.
        AddFile("Bad.json", json);
        EXPECT_THAT(
            [] { Assets::Get().Load<Template>("Bad"); },
            ThrowsMessage<TemplateError>(testing::AllOf(HasSubstr("Bad.json"), HasSubstr(complaint))));
    }
}

TEST_F(SceneTest, ASceneChangeSparesKeptRootsAndCanBeHeld) {
    AddFile(
        "Scenes/A.json",
        R"({"children": [{"name": "kept", "children": [{"name": "deep"}]}, {"name": "a", "Probe": {}}]})");
    AddFile("Scenes/B.json", R"({"children": [{"name": "b", "Probe": {}}]})");
    Scene& scene = Scene::Get();
    scene.LoadNow("A");
    // Keeping a deep node spares the whole root above it, as the search for "kept/deep" shows
    // later.
    scene.Find("deep")->KeepAcrossScenes();
    Step();
    Heard();

    const auto load = scene.LoadInBackground("B");
    // While activation is held back, the load stops at kReady and the old scene lives on
    // untouched. Once allowed, a single step tears down the old scene before it creates the new
    // one.
    load->AllowActivation(false);
    Step(5);
    EXPECT_EQ(load->Progress(), SceneLoad::kReady);
    EXPECT_THAT(Heard(), IsEmpty());

    load->AllowActivation(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a disabled", "a destroyed", "b created", "b enabled", "b started"));
    EXPECT_TRUE(scene.Find("kept/deep"));
    EXPECT_THROW(scene.Load("Nowhere"), TemplateError);
}

Routine Inner() {
    co_await Seconds(0.5);
    gHeard.push_back("inner");
}

Routine Outer() {
    gHeard.push_back("begun");
    co_await EndOfFrame();
    gHeard.push_back("drawn");
    co_await Inner();
    gHeard.push_back("outer");
    co_await NextFrame();
    throw std::runtime_error("late");
}

TEST_F(SceneTest, ARoutineWaitsNestsAndReportsItsFailure) {
    // A routine runs up to its first wait inside StartRoutine, so "begun" is heard before any
    // step.
    const RoutineHandle handle = Node::Create("host")->Add<Component>()->StartRoutine(Outer());
    EXPECT_THAT(Heard(), ElementsAre("begun"));
    // Inner's half second starts only at the end of the first step, so 30 steps leave it one
    // short. The next step finishes it and resumes Outer in the same frame.
    Step(30);
    EXPECT_THAT(Heard(), ElementsAre("drawn"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("inner", "outer"));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(mLog.Take("routine: late"), 1);
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotScheduledCalls) {
    const Ref<Node> node = Node::Create("host");
    // A plain Component writes nothing to the log, so it stays empty unless Inner outlives the
    // deactivation.
    const Ref<Component> host = node->Add<Component>();
    int calls = 0;
    host->StartRoutine(Inner());
    host->CallRepeatedly(0.5f, 0.25f, [&] {
        if (++calls == 3) node->Destroy();
    });
    node->SetActive(false);
    // Calls fall due at 0.5 and 0.75 seconds, so there are 2 by 0.8. The third, at 1.0, destroys
    // the node, and with it the repetition ends.
    Wait(0.8);
    EXPECT_EQ(calls, 2);
    Wait(2);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SceneTest, AStallCountsAsAThirdOfASecond) {
    // One step of 10 seconds moves game time by no more than a third of a second, while real time
    // takes it in full.
    Engine::Get().Step(10);
    EXPECT_DOUBLE_EQ(Time::Game(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(Time::Real(), 10);
}

}  // namespace
