// The progress model and the menus under a screen manager of the test's own, with a record of what they
// send. There is no play screen: requests to it only show up in that record.
#pragma once

#include <fmt/core.h>

#include "config/MessageDef.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/GameModel.h"
#include "kernel/DarvekFacade.h"
#include "kernel/EventMsgMgr.h"
#include "kernel/UIMgrBehaviour.h"
#include "resources/DataManager.h"
#include "support/EngineTest.h"
#include "toolkit/AudioSourceMgrBehaviour.h"
#include "toolkit/MaskMediator.h"
#include "toolkit/TipsMediator.h"
#include "toolkit/ToolkitComponents.h"

// Brings up the engine, then the data tables, then the model, so a test body starts with an
// initialised model. Earlier progress is written into the model as finished records, without
// playing a level.
class ProgressFixture : public EngineTest {
protected:
    explicit ProgressFixture(const std::function<void(engine::EngineOptions&)>& adjust = {})
        : EngineTest(adjust) {
        DataManager::Ins().LoadAll();
        mModel.Init();
    }

    // Splits the running level number into chapter and place in the chapter, because records are
    // kept by that pair: 27 becomes chapter 3, level 7. The default time is 61 seconds.
    void Pass(int levelID, int stars = 3, int64_t milliseconds = 61'000) {
        const LevelPlace level = LevelPlace::OfLevelID(levelID);
        mModel.UpdateRecord({milliseconds, level.chapter, level.customs, stars, true});
    }
    // Every level from the first to this one, with one, two and three stars in turn.
    void PassThrough(int lastID) {
        // Levels 1, 2, 3 and 4 get 1, 2, 3 and 1 stars. A lastID below 1 records nothing.
        for (int levelID = 1; levelID <= lastID; ++levelID) Pass(levelID, (levelID - 1) % 3 + 1);
    }

    // Bound once EngineTest is constructed and before the constructor body, which already uses it.
    GameModel& mModel = GameModel::Ins();
};

// Derived fixtures call Register from their member initialisers. That works because this
// constructor has by then built the canvases, the manager and the spy.
class MenusFixture : public ProgressFixture {
protected:
    using NodeRef = engine::Ref<engine::Node>;
    using Lines = std::vector<std::string>;

    explicit MenusFixture(const std::function<void(engine::EngineOptions&)>& adjust = {})
        : ProgressFixture(adjust) {
        RegisterToolkitComponents();
        RegisterGameComponents();
        const NodeRef main = engine::Node::Create("Main");
        // The canvases come before the manager is added: a manager that finds no screen root runs
        // none of its hooks, as ScreenManagerTest shows.
        for (const char* name : {"Canvas1", "Canvas2", "Canvas3", "Canvas4"}) {
            engine::Node::Create(name, main)->Add<engine::Canvas>();
        }
        main->Add<AudioSourceMgrBehaviour>();
        mScreens = main->Add<UIMgrBehaviour>();
        // The mask and the tips take the IDs 1 and 2, so the first screen of a test gets 3.
        Register<MaskUIView, MaskMediator>("Templates/DisuseTenplates/MaskView");
        Register<TipsUIView, TipsMediator>("Templates/DisuseTenplates/TipsView", mScreens->Canvas4());
        // Mediators hear a notification in the order of their registration. The spy stands ahead
        // of the test's own screens, so it notes a name before the notifications that those
        // screens send in answer to it.
        DarvekFacade::Ins().RegisterMediator(mSpy);
        Step();
    }

    // Answers the screen's root.
    template <class Screen, class ScreenMediator>
    NodeRef Register(const std::string& path, NodeRef parent = {}) {
        // The view goes first, since the mediator is then registered for the same ID. Without a
        // parent the screen lands under the manager's UI root.
        mScreens->RegUIView<Screen>(++mLastViewId, path, parent ? parent : mScreens->UIRoot());
        mScreens->RegMediator<ScreenMediator>(mLastViewId);
        return mScreens->UIMgrObj().GetUIView(mLastViewId)->ViewRoot();
    }
    // Follows the latest Register call, so Screen has to be the type given there, and a further
    // registration changes the answer.
    template <class Screen>
    Screen& LastScreen() const {
        return *mScreens->UIMgrObj().GetUIView(mLastViewId).As<Screen>();
    }

    // Compares roots over the IDs handed out so far, and relies on each of them still having its
    // view. A root that belongs to no screen gives an empty reference.
    template <class Screen>
    engine::Ref<Screen> ScreenOf(const NodeRef& root) const {
        for (int id = 1; id <= mLastViewId; ++id) {
            const engine::Ref<UIView> view = mScreens->UIMgrObj().GetUIView(id);
            if (view->ViewRoot() == root) return view.template As<Screen>();
        }
        return {};
    }

    // Sends the notification, lets the screen settle, and forgets what was sent so far.
    void Open(const std::string& name, const std::optional<Body>& body = {}, double seconds = 1) {
        // The body is passed by pointer into the caller's optional, which outlives the send;
        // without a body the receivers get null. Whatever is sent during the wait is dropped from
        // the record too.
        DarvekFacade::Ins().SendNotification(name, body ? &*body : nullptr);
        Wait(seconds);
        Sent();
    }
    // Goes over the event bus, not through the facade, and neither waits nor clears the record.
    static void Raise(const std::string& event, const BoxedList& arguments = {}) {
        EventMsgMgr::Ins().SendEvent(event, arguments);
    }
    // The notifications and events since the last call, each followed by its values.
    Lines Sent() { return std::exchange(mSpy->sent, {}); }
    // What a click on the node sends.
    Lines Tap(const NodeRef& node) {
        // Lines left from earlier steps would otherwise come back mixed with those of the click.
        Sent();
        Click(node);
        return Sent();
    }

    static std::string TextOf(const NodeRef& root, const char* key) {
        return root->Keyed(key)->Get<engine::Text>()->GetText();
    }
    // False as well when the node itself is active but one of its ancestors is not.
    static bool Shows(const NodeRef& root, const char* key) {
        return root->Keyed(key)->IsActiveInHierarchy();
    }

    engine::Ref<UIMgrBehaviour> mScreens;

private:
    // Listens on both channels, the facade's notifications and the event bus, and writes them into
    // one list, so a test can check their order across the two.
    struct Spy : Mediator {
        Spy() : Mediator("Spy") {
            using M = MessageDef;
            // Events outside this list leave no line. A line holds the constant's text, which may
            // differ from its name: the pause tests expect RESUME_NOVICE_GUIDE_FOUR, while the
            // list has RESUME_NOVICE_GUIDE_TWO.
            for (const char* event :
                 {M::START_TIME_UPDATE, M::START_NEW_GAME, M::START_PLAY_REVIEW_GAME, M::OPEN_TIP_TIMER,
                  M::ClOSE_GUIDE_GUESTURE, M::RESUME_NOVICE_GUIDE_TWO, M::OPEN_GUIDE_GUESTRUE,
                  M::REPORT_USER_REGISTER_EVENT, M::REPORT_USER_LOGIN_EVENT, M::CHECK_PERMISSION_EVENT}) {
                // The bus hands over only the values, so each handler carries its event's name
                // with it.
                EventMsgMgr::Ins().RegisterEvent(
                    event, {this, [this, event](const BoxedList& values) { Note(event, values); }});
            }
        }

        // The list has to be complete at registration, as a mediator hears no names added later.
        // It pairs both verbs with each screen, giving SHOW_SETTING_VIEW and HIDE_SETTING_VIEW,
        // for example.
        std::vector<std::string> ListNotificationInterests() const override {
            Lines names{"SHOW_TIPS_VIEW"};
            for (const char* screen : {"GAMEHALL", "GAMEMAIN", "CHAPTEROPTION", "SELECT_CHAPTER",
                                       "GAME_ACCOUNT", "ACCOUNT_FAILED", "GAME_PAUSE", "SETTING"}) {
                for (const char* verb : {"SHOW", "HIDE"})
                    names.push_back(fmt::format("{}_{}_VIEW", verb, screen));
            }
            return names;
        }
        void HandleNotification(const Notification& notification) override {
            const Body* body = notification.Body;
            const BoxedList* values = body ? body->Value.Find<BoxedList>() : nullptr;
            // A list in the body is noted value by value, a single value as a list of one, and a
            // missing body as the bare name.
            Note(notification.Name, values ? *values : body ? BoxedList{body->Value} : BoxedList());
        }
        // START_NEW_GAME with the values 6 and 7 becomes "START_NEW_GAME 6 7".
        void Note(std::string line, const BoxedList& values) {
            for (const Boxed& value : values) line += " " + value.Text();
            sent.push_back(line);
        }

        Lines sent;
    };

    // Shared with the facade; the fixture keeps its own pointer to read the record.
    std::shared_ptr<Spy> mSpy = std::make_shared<Spy>();
    int mLastViewId = 0;
};
