/*
 * Plays the game through the Driver as a person would: it finds controls by name, taps them, drags
 * tiles and waits in simulated frames. The constructor prepares the data folder before Start
 * launches the program on it. After each frame a hook compares the tiles of the board with their
 * objects on the screen, so a mismatch throws out of whichever call was stepping. Moves build on
 * one another: Hold presses and drags, Make also lets go, and Play also waits for rest.
 */
#include "play/Player.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "app/LoginUIMgrBehaviour.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "config/UIViewIDConstants.h"
#include "engine/input/Input.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameModel.h"
#include "kernel/DarvekFacade.h"
#include "puzzle/rules/DrawnBoard.h"

using namespace engine;

// Throws rather than recording a failure, so a helper that cannot go on does not return to its
// caller.
void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

bool IsReachable(const Ref<Node>& control) {
    // A control shown at less than half its own width is taken as still growing or shrinking: one
    // 200 wide has to show at least 100.
    if (control->WorldRect().width < control->Size().x / 2) return false;
    // The topmost hit may be a label inside the control, so the climb through its parents accepts
    // that, but not something that lies over the control.
    Ref<Node> hit = Input::HitTest(control->WorldRect().Center());
    while (hit && hit != control) hit = hit->Parent();
    return static_cast<bool>(hit);
}

namespace {

constexpr float kSetOff = 8;

// Stores the levels below reached as passed with three stars, so 7 fills in levels 1 to 6 and 1
// fills in none.
void StoreProgress(Preferences& store, int reached) {
    ChapterRecordStruct results;
    for (int levelID = 1; levelID < reached; ++levelID) {
        const auto [chapter, customs] = LevelPlace::OfLevelID(levelID);
        results.recordDict[chapter].mCurChapter = chapter;
        results.recordDict[chapter].mList.push_back({60'000, chapter, customs, 3, true});
    }
    store.Set("PlinkORAChapterRecord", nlohmann::ordered_json(results).dump());
    store.Set("NoviceGuide",
              nlohmann::ordered_json(NoviceGuideRecord{true, true, 4, true, true, true}).dump());
    store.Set("MaxLevelID", reached);
    store.Set("PrivacyAgreementDeclared", 1);
}

// Answers how many tiles the layer has.
int CheckLayer(const Board& layer, const Node& container) {
    std::map<int, int> faces;
    std::set<const Node*> objects;
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            const CardPtr& card = layer(x, y);
            if (!card) continue;
            // The insert fails when two cells share one object, so the set's size at the end
            // equals the number of tiles.
            const bool sound = card->Cell() == Vec2i(x, y) && card->CardObj() &&
                               card->CardObj()->Parent().Get() == &container &&
                               objects.insert(card->CardObj().Get()).second;
            // The message is put together only on a failure; passed straight to Require it would
            // be built for each tile in every frame.
            if (!sound) Require(false, "a tile has lost its cell or its object: " + drawn::Text({card}));
            if (card->canAllay) ++faces[card->value];
        }
    }
    for (const auto& [face, count] : faces) {
        // Tiles leave in twos, so an odd count means that one went alone. A drawn board must
        // therefore have an even number of each face that can be cleared.
        if (count % 2 != 0) Require(false, "a face has lost its twin: " + drawn::Text(layer));
    }
    return static_cast<int>(objects.size());
}

}  // namespace

Player::Player(const Profile& profile) : mProfile(profile) {
    // A profile that names its folder gets it untouched: reached and preferences are then ignored.
    if (mProfile.dataFolder.empty()) {
        mProfile.dataFolder = mFolder.emplace().Path();
        Preferences store(mProfile.dataFolder);
        if (!profile.firstRun) StoreProgress(store, profile.reached);
        // Set after the default progress, so a test's own value wins over it.
        for (const auto& [key, value] : profile.preferences) store.Set(key, value);
        store.Commit();
    }
    Start();
}

void Player::Start() {
    mDriver.emplace(LaunchOptions{.dataFolder = mProfile.dataFolder, .debug = mProfile.debug}, mProfile.seed);
    // The hook captures this, so a Player must stay where it was built. The test's afterFrame is
    // looked up in each frame and may be set at any time.
    mDriver->afterFrame = [this] {
        CheckTiles();
        if (afterFrame) afterFrame();
    };
}

// Launches again on the same folder without storing the profile anew, so what the game has saved
// is still there.
void Player::RestartProgram() {
    mDriver.reset();
    Start();
}

void Player::CheckTiles() {
    const std::vector<Board>& waiting = Table().WaitingLayers();
    const Board noTiles;
    for (size_t i = 0; i < PlayBoard::kMaxLayers; ++i) {
        // Waiting layers take the first containers, the live board the next one, and the rest must
        // be empty. With one layer waiting, container 0 holds it and container 1 the live board.
        const Board& layer = i < waiting.size() ? waiting[i] : i == waiting.size() ? Cards() : noTiles;
        const Node& container = *Table().Container(static_cast<int>(i));
        int objects = 0;
        for (int child = 0; child < container.ChildCount(); ++child) {
            // Effects and badges can lie in the same container; only children with an eventObj
            // count as tiles.
            objects += static_cast<bool>(container.Child(child)->Find("eventObj"));
        }
        // CheckLayer proves that each tile has an object; equal counts prove that no object is
        // left without a tile.
        if (CheckLayer(layer, container) != objects) Require(false, "a tile's object has stayed behind");
    }
}

void Player::Shot(const std::string& name) {
    if (const char* folder = std::getenv("PLINKORA_SHOTS"))
        mDriver->Shot(std::filesystem::path(folder) / (name + ".png"));
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and once more when the time is up, so one that
    // already holds costs no frame.
    for (double waited = 0; !condition(); waited += Driver::kFrame) {
        if (waited >= seconds) return false;
        mDriver->Step();
    }
    return true;
}

Ref<Node> Player::Find(std::string_view name) const {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view lastName = name.substr(name.rfind('/') + 1);
    Outline outline;
    Ref<Node> found;
    // The search does not stop at the first match: the last one in the outline wins.
    for (const Outline::Entry& entry : outline.Build()) {
        const Node& node = *entry.node;
        // Comparing the last name first saves building most paths. The added slashes make the
        // match start at a whole name, so "Bg/Flag1" does not find "LevelBg/Flag1".
        if (node.Key() == name ||
            (node.Name() == lastName && ("/" + node.Path()).ends_with("/" + std::string(name)))) {
            found = entry.node;
        }
    }
    return found;
}

bool Player::WaitFor(std::string_view name, double seconds) {
    return WaitUntil([&] { return Sees(name); }, seconds);
}

std::string Player::TextOf(std::string_view name) const {
    const Ref<Node> node = Find(name);
    return node ? node->Get<Text>()->GetText() : "(not showing)";
}

void Player::Tap(std::string_view name) {
    Require(WaitFor(name), "there is no " + std::string(name));
    Tap(Find(name));
}

void Player::Tap(const Ref<Node>& control) {
    // Waits out a pop-up that is still opening over or around the control.
    Require(WaitUntil([&] { return IsReachable(control); }), "cannot reach " + control->Path());
    mDriver->Down(Driver::CenterOf(*control));
    mDriver->Up();
}

void Player::OpenLevel(int levelID) {
    using Views = UIViewDisplayNotificationConstants;
    const auto [chapter, customs] = LevelPlace::OfLevelID(levelID);
    DarvekFacade::Ins().SendNotification(Views::SHOW_GAMEMAIN_VIEW,
                                         Body::ValueParamsFactory({chapter, customs}));
    DarvekFacade::Ins().SendNotification(Views::HIDE_GAMEHALL_VIEW);
    WaitForRest();
}

void Player::OpenLevel(const DrawnLevel& level, int levelID) {
    const auto [chapter, customs] = LevelPlace::OfLevelID(levelID);
    const Board board = drawn::Parse(level.board);
    QXExcelDataClass::chapterItem row{.chapter = chapter,
                                      .custom = customs,
                                      .matrixPropCard = {level.hintProps, level.secondProps},
                                      .TimeBar = level.seconds};
    row.matrixLayerParam.resize(level.layers);
    row.matrixCardLayout.assign(level.layers, {board.Width(), board.Height()});
    // Empty cells are listed too, since a tile's place follows from its position in the list. The
    // tiles are listed once, whatever the number of layers.
    for (const CardPtr& card : board) row.matrixFixedCardLayout.push_back(card ? card->value : kEmptyKey);
    for (auto& [number, rows] : GameModel::Ins().mChapterData) {
        // Replaces the level's row in the model itself, so a retry loads the drawn board as well.
        // Levels count from 1 within a chapter, rows from 0.
        if (number == chapter) rows.at(customs - 1) = row;
    }
    OpenLevel(levelID);
}

const PlayParts& Player::Parts() const {
    if (!mScreen) {
        UIMgr& screens = Scene::Get().FindComponent<LoginUIMgrBehaviour>()->UIMgrObj();
        mScreen = screens.GetUIView(UIViewIDConstants::GAME_MAIN_VIEW).As<GameMainUIView>();
    }
    return mScreen->Parts();
}

std::string Player::Drawing() const { return drawn::Text(Cards()); }

Vec2 Player::PointOf(Vec2i cell) const {
    // Rows grow downwards while the container's y grows upwards, hence the minus: cell (2, 1) lies
    // at (2, -1) cell sizes from the first centre. ToWorld then applies the container's scale.
    const Vec2 offset = Vec2(cell.x, -cell.y) * Table().CellSize();
    return Driver::Flip(Table().Container(0)->ToWorld(Table().Centres()(0, 0) + offset));
}

void Player::Hold(const Drag& drag, int events) {
    const Vec2 from = PointOf(drag.cell), to = PointOf(drag.Target());
    mDriver->Down(from);
    // The first movement only arms the drag.
    mDriver->Move(from + Vec2(CellStep(drag.direction)) * kSetOff);
    // The cast keeps the division from being done in whole numbers. With one event the pointer
    // goes straight to the target.
    for (int i = 1; i <= events; ++i) mDriver->Move(Lerp(from, to, static_cast<float>(i) / events));
}

void Player::Make(const Drag& drag, int events) {
    Hold(drag, events);
    mDriver->Up();
}

void Player::WaitForRest() {
    const auto liesStill = [](const CardPtr& card) {
        return !card || card->CardObj()->Position() == card->originalPosition;
    };
    const auto atRest = [&] {
        // The table, the door and the tiles can each settle last, so all three are asked.
        return Table().IsAtRest() && !mScreen->Keyed("doorBg")->IsActive() &&
               std::all_of(Cards().begin(), Cards().end(), liesStill);
    };
    Require(WaitUntil(atRest, 60), "the board does not come to rest");
}

void Player::Play(const Drag& drag) {
    Make(drag);
    WaitForRest();
}

std::optional<Drag> Player::SuggestedDrag() const {
    const NoviceGuide& guide = Parts().guide;
    // On a copy, since the search writes on the tiles.
    if (!guide.IsActive()) return HintedDrag(Snapshot(Cards()));

    const GuideCardDt* step = guide.CurrentStep();
    // The guide's tile may be off this board or already gone, and then there is nothing to
    // suggest.
    if (!step || !Cards().Contains(step->cardPos) || !Cards()[step->cardPos]) return std::nullopt;
    return step->AsDrag();
}

bool Player::PlayHint() {
    WaitForRest();
    if (Table().isGameOver) return false;
    const std::optional<Drag> drag = SuggestedDrag();
    if (!drag) return false;

    // The drawing alone is not enough: clearing a layer of one pair can bring up an identical one,
    // and only the number of waiting layers tells them apart.
    const auto progress = [this] { return std::pair(Table().WaitingLayers().size(), Drawing()); };
    const auto before = progress();
    Play(*drag);
    // Also keeps FollowHints from repeating a useless move for ever.
    Require(progress() != before, "the hinted move did nothing on " + before.second);
    return true;
}

// Stops when the level is over or no move is left, so the caller has to check which it was.
void Player::FollowHints() {
    while (PlayHint()) continue;
}
