// The game's own window on a real X server, made larger, smaller and of other shapes as a player drags it,
// under each of the two painters.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "engine/Math.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "support/PictureDifference.h"
#include "support/TempFolder.h"

namespace {

using engine::Bitmap;
using engine::Vec2i;
using namespace std::chrono_literals;

// A desktop as tall as a 4K one, and wide enough for the widest shape below.
constexpr Vec2i kDesktop{1280, 2160};
// Where the window opens there, and the sizes that it is dragged to in turn: smaller, a whole desktop's
// height, wide, tiny, and back to where it opened. Each is reached twice, from two different sizes.
constexpr Vec2i kOpening{720, 1280};
constexpr std::array<Vec2i, 9> kSizes = {{{400, 700},
                                          {1215, 2160},
                                          {999, 333},
                                          {181, 321},
                                          {1215, 2160},
                                          {400, 700},
                                          {181, 321},
                                          {999, 333},
                                          kOpening}};
// What nobody could see: the two painters round a few channels a few levels apart. A strip of a few rows out
// of place is far more.
constexpr int kUnseenLevels = 4;
constexpr size_t kApartShare = 1000;
// A frame of the unoptimised build at the largest size, with its textures made again, takes a few seconds.
constexpr auto kLongestFrame = 20s;
constexpr auto kSettled = 1s;
// How many times a settled picture that does not yet show a change under way is waited on again.
constexpr int kRedrawTries = 10;

// The letterbox is dark green: black is what the server shows where the window has not been drawn.
size_t BlackPixels(const Bitmap& picture) {
    size_t black = 0;
    for (size_t i = 0; i < picture.pixels.size(); i += Bitmap::kChannels)
        black += !picture.pixels[i] && !picture.pixels[i + 1] && !picture.pixels[i + 2];
    return black;
}

// An X server of its own, so that tests side by side do not race for a display, with one game on it.
class Desktop {
public:
    Desktop(const TempFolder& folder, bool withOpenGl) : mFolder(folder) {
        Shell(
            fmt::format("timeout 600 Xvfb -displayfd 3 -noreset -nolisten tcp -fbdir . -screen 0 {}x{}x24 "
                        "3>display </dev/null >/dev/null & echo $! >server",
                        kDesktop.x, kDesktop.y));
        for (int tries = 0; tries < 200 && Read("display").empty(); ++tries)
            std::this_thread::sleep_for(50ms);
        mDisplay = ":" + Read("display").substr(0, Read("display").find('\n'));
        // The system's display and graphics libraries leak, and are not ours to judge. Asking for SDL's own
        // renderer chooses the pixel painter on a machine with a graphics card too.
        Shell(
            fmt::format("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER={} env -u "
                        "SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR plinkora --data-dir data "
                        "</dev/null >/dev/null 2>log & echo $! >game",
                        withOpenGl ? "opengl" : "software"));
        mGame = std::stoi(Read("game"));
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() {
        kill(mGame, SIGTERM);
        if (const std::string server = Read("server"); !server.empty()) kill(std::stoi(server), SIGTERM);
    }

    // Until the window shows; false if the game ends first.
    bool Opened() {
        for (const auto start = Clock::now(); Clock::now() - start < kLongestFrame;
             std::this_thread::sleep_for(100ms)) {
            if (!Lives()) return false;
            if (Shell("xdotool search --onlyvisible --name '^Plinkora$' >window") == 0) {
                mWindow = Read("window").substr(0, Read("window").find('\n'));
                return Shell("xdotool windowmove " + mWindow + " 0 0") == 0;
            }
        }
        return false;
    }
    void Resize(Vec2i size) { Shell(fmt::format("xdotool windowsize {} {} {}", mWindow, size.x, size.y)); }
    // Resized, the picture once the game has drawn at the new size. Until then the server shows what the
    // window showed before, cut to the new size, and a slow frame may leave that still for longer than
    // `Settled` waits.
    Bitmap ResizedAndSettled(Vec2i size) {
        const Bitmap before = Look(size);
        Resize(size);
        return SettledAwayFrom(before, before.pixels.size() / kApartShare);
    }
    // The settled picture once more than `least` of its pixels differ from `before`: a frame that the change
    // under way needs may outlast `Settled`, and a picture met on the way stays still meanwhile.
    Bitmap SettledAwayFrom(const Bitmap& before, size_t least) const {
        const Vec2i size(before.width, before.height);
        Bitmap after = Settled(size);
        for (int tries = 0; tries < kRedrawTries && PictureDifference(before, after).apart <= least; ++tries)
            after = Settled(size);
        return after;
    }
    // Taken off the screen and put back, as a window covered and uncovered is: it is drawn again whole.
    void HideAndShow() {
        Shell("xdotool windowunmap --sync " + mWindow + " && sleep 0.3 && xdotool windowmap --sync " +
              mWindow);
    }
    // Pointer and focus, as a player's.
    void Press(Vec2i point) { Shell(fmt::format("xdotool mousemove {} {} mousedown 1", point.x, point.y)); }
    void Release(Vec2i point) { Shell(fmt::format("xdotool mousemove {} {} mouseup 1", point.x, point.y)); }
    void Click(Vec2i point) {
        Press(point);
        std::this_thread::sleep_for(100ms);
        Release(point);
    }
    // To the desktop itself, or back to the game's window; the window system takes its time to say so.
    void FocusAway() { Shell("xdotool windowfocus $(xdotool search --maxdepth 0 --name '')"); }
    void FocusBack() { Shell("xdotool windowfocus " + mWindow); }
    bool Lives() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", mGame));
        std::string pid, name, state;
        return stat >> pid >> name >> state && state != "Z";
    }

    // The window's picture once it has stayed the same for a while with no black pixel, with the game at rest
    // meanwhile; failing that, as it is after the longest that a frame may take. A picture may settle over
    // several frames (one that stands in while another is decoded, say), and on a loaded machine a frame of
    // the unoptimised build may outlast `kSettled`: it is still only when it has stayed the same for twice as
    // long as it took to change before, and the game is at rest when no thread of it runs at two looks in a
    // row, and none makes pictures. Those threads give way to every other, and may be kept waiting for far
    // longer than a frame takes.
    Bitmap Settled(Vec2i size) const {
        Bitmap last = Look(size);
        auto same = Clock::now();
        Clock::duration slowest{0};
        bool ranBefore = false;
        for (const auto start = same; Clock::now() - start < kLongestFrame;) {
            std::this_thread::sleep_for(kSettled / 4);
            Bitmap now = Look(size);
            const auto at = Clock::now();
            const bool runs = Runs(), busy = (runs && ranBefore) || MakesPictures();
            ranBefore = runs;
            if (now.pixels != last.pixels) {
                slowest = std::max(slowest, at - same);
                last = std::move(now);
                same = at;
            } else if (busy) {
                same = at;
            } else if (at - same >= std::max<Clock::duration>(kSettled, 2 * slowest) &&
                       BlackPixels(last) == 0) {
                break;
            }
        }
        return last;
    }

    // The window's picture once it has settled and is the same after a while longer. A picture of the other
    // kind stands in until its own is decoded, on threads that give way to the frames, which a loaded machine
    // may keep waiting for longer than a picture takes to settle.
    Bitmap Lasting(Vec2i size) const {
        Bitmap last = Settled(size);
        for (const auto start = Clock::now(); Clock::now() - start < kLongestFrame;) {
            std::this_thread::sleep_for(kSettled);
            Bitmap now = Settled(size);
            if (now.pixels == last.pixels) break;
            last = std::move(now);
        }
        return last;
    }

    std::string Log() const { return Read("log"); }

private:
    using Clock = std::chrono::steady_clock;

    int Shell(const std::string& line) const {
        const std::string command = fmt::format(
            "cd '{}' && export DISPLAY={} PATH='{}':$PATH && {{ {}; }} 2>/dev/null", mFolder.Path().string(),
            mDisplay, std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), line);
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string Read(const std::string& name) const { return engine::ReadFile(mFolder / name).value_or(""); }

    // Whether a thread of the game runs, or waits only for a processor, now.
    bool Runs() const {
        return AnyThread([](const std::filesystem::path& thread) {
            std::ifstream file(thread / "stat");
            std::string stat;
            std::getline(file, stat);
            // The state follows the name, which is in brackets and may hold brackets of its own.
            const size_t name = stat.rfind(')');
            return name != std::string::npos && stat.compare(name, 3, ") R") == 0;
        });
    }
    // Whether the game is making pictures, on the threads that it names so: a picture that stands in stays
    // until they are done.
    bool MakesPictures() const {
        return AnyThread([](const std::filesystem::path& thread) {
            std::ifstream file(thread / "comm");
            std::string name;
            return std::getline(file, name) && name == "pictures";
        });
    }
    // Whether `test` holds for any of the game's threads, by its folder in the system's view of processes.
    bool AnyThread(const std::function<bool(const std::filesystem::path&)>& test) const {
        std::error_code error;
        for (const auto& thread :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/task", mGame), error)) {
            if (test(thread.path())) return true;
        }
        return false;
    }

    // The rectangle from the desktop's top left, as the server holds it in its file.
    Bitmap Look(Vec2i size) const {
        Bitmap picture(size.x, size.y);
        const std::string bytes = Read("Xvfb_screen0");
        const auto field = [&](int index) {
            const auto* at = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * index;
            return size_t{at[0]} << 24 | size_t{at[1]} << 16 | size_t{at[2]} << 8 | at[3];
        };
        if (bytes.size() < 100) return picture;
        // After the header come the colour map's entries of 12 bytes, then rows of pixels in BGRX.
        const size_t start = field(0) + 12 * field(19), stride = field(12);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const size_t at = start + y * stride + 4 * static_cast<size_t>(x);
                if (at + 4 > bytes.size()) return picture;
                uint8_t* pixel = picture.At(x, y);
                pixel[0] = bytes[at + 2], pixel[1] = bytes[at + 1], pixel[2] = bytes[at], pixel[3] = 255;
            }
        }
        return picture;
    }

    const TempFolder& mFolder;
    std::string mDisplay = ":0";
    int mGame = 0;
    std::string mWindow;
};

struct Played {
    // Where the game gave up, if it did.
    std::string failure;
    // The opening picture, then one after each change of size.
    std::vector<Bitmap> pictures;
};

// The game on a desktop of its own, its opening picture taken, then moved about by `drag`, which adds the
// pictures that it takes and any failure.
Played OpenedAndDragged(bool withOpenGl, const std::function<void(Desktop&, Played&)>& drag) {
    const TempFolder folder;
    Desktop desktop(folder, withOpenGl);
    if (!desktop.Opened()) return {"the window never opened\n" + desktop.Log()};
    Played played{.pictures = {desktop.Settled(kOpening)}};
    drag(desktop, played);
    return played;
}

Played Play(bool withOpenGl) {
    return OpenedAndDragged(withOpenGl, [](Desktop& desktop, Played& played) {
        for (const Vec2i size : kSizes) {
            played.pictures.push_back(desktop.ResizedAndSettled(size));
            if (!desktop.Lives()) {
                played.failure = fmt::format("the game ended at {}x{}\n{}", size.x, size.y, desktop.Log());
                return;
            }
        }
    });
}

std::string NameOf(size_t step) {
    const Vec2i size = step ? kSizes[step - 1] : kOpening;
    return step ? fmt::format("{}x{} at step {}", size.x, size.y, step) : "the opening";
}

// Two pictures of the game that nobody could tell apart, a painter's rounding aside.
void ExpectAlike(const Bitmap& a, const Bitmap& b, const std::string& what) {
    ASSERT_EQ(a.pixels.size(), b.pixels.size()) << what;
    const auto [most, apart] = PictureDifference(a, b);
    EXPECT_LE(most, kUnseenLevels) << what;
    EXPECT_LE(apart, a.pixels.size() / kApartShare) << what << ", at most " << most << " levels apart";
}

// The same play under each painter, side by side on desktops of their own, each with its painter's name:
// OpenGL first.
struct PlayedUnderEach {
    Played played;
    const char* painter;
};
std::array<PlayedUnderEach, 2> UnderEachPainter(Played (*play)(bool withOpenGl)) {
    auto drawnByRenderer = std::async(std::launch::async, play, true);
    Played pixels = play(false);
    return {{{drawnByRenderer.get(), "OpenGL"}, {std::move(pixels), "the pixel painter"}}};
}

// That a play ended with the game alive, having taken `pictures` pictures, the last of them with nothing
// black.
testing::AssertionResult EndedWhole(const Played& run, size_t pictures) {
    if (!run.failure.empty()) return testing::AssertionFailure() << run.failure;
    if (run.pictures.size() != pictures)
        return testing::AssertionFailure() << run.pictures.size() << " pictures taken, not " << pictures;
    if (const size_t black = BlackPixels(run.pictures.back()))
        return testing::AssertionFailure() << black << " black pixels in the last picture";
    return testing::AssertionSuccess();
}

TEST(WindowTest, DraggedToAnySizeItLivesAndShowsWhatItShowsThereWhenReachedAnotherWay) {
    const auto runs = UnderEachPainter(Play);
    for (const auto& [run, painter] : runs) {
        EXPECT_EQ(run.failure, "") << "under " << painter;
        for (size_t step = 0; step < run.pictures.size(); ++step) {
            const Bitmap& picture = run.pictures[step];
            EXPECT_EQ(BlackPixels(picture), 0) << NameOf(step) << " under " << painter;
            for (size_t before = 0; before < step; ++before) {
                if (run.pictures[before].width != picture.width ||
                    run.pictures[before].height != picture.height)
                    continue;
                ExpectAlike(run.pictures[before], picture,
                            fmt::format("{} against {} under {}", NameOf(step), NameOf(before), painter));
                break;
            }
        }
    }
    const Played &renderer = runs[0].played, &pixels = runs[1].played;
    for (size_t step = 0; step < std::min(pixels.pictures.size(), renderer.pictures.size()); ++step) {
        ExpectAlike(renderer.pictures[step], pixels.pictures[step], NameOf(step) + " under each painter");
    }
}

// A storm of sizes as a player dragging an edge to and fro makes them, each frame's size differing from the
// one that it was begun at: at random, some faster than a frame and some slower. The seed is fixed, so a
// failure can be seen again.
constexpr int kStormResizes = 40;
constexpr auto kLongestStormPause = 150ms;
constexpr Vec2i kSmallestWindow{180, 320};

Played Storm(bool withOpenGl) {
    return OpenedAndDragged(withOpenGl, [withOpenGl](Desktop& desktop, Played& played) {
        std::mt19937 random(withOpenGl ? 26 : 25);
        std::uniform_int_distribution<int> width(kSmallestWindow.x, kDesktop.x),
            height(kSmallestWindow.y, kDesktop.y);
        std::uniform_int_distribution<int> pause(0, static_cast<int>(kLongestStormPause / 1ms));
        for (int resize = 1; resize <= kStormResizes; ++resize) {
            const Vec2i size{width(random), height(random)};
            desktop.Resize(size);
            std::this_thread::sleep_for(pause(random) * 1ms);
            if (!desktop.Lives()) {
                played.failure = fmt::format("the game ended at resize {}, to {}x{}\n{}", resize, size.x,
                                             size.y, desktop.Log());
                return;
            }
        }
        desktop.ResizedAndSettled(kOpening);
        played.pictures.push_back(desktop.Lasting(kOpening));
        if (!desktop.Lives()) played.failure = "the game ended after the storm\n" + desktop.Log();
    });
}

TEST(WindowTest, AStormOfRandomResizesLeavesItAliveAndShowingWhatItShowedBefore) {
    for (const auto& [run, painter] : UnderEachPainter(Storm)) {
        ASSERT_TRUE(EndedWhole(run, 2)) << "under " << painter;
        ExpectAlike(run.pictures.front(), run.pictures.back(),
                    fmt::format("after the storm under {}", painter));
    }
}

// Either side of the size at which the fine pages take over, at scales that are not whole.
constexpr Vec2i kBelowTheFinePages{700, 1244}, kAboveTheFinePages{731, 1300};

// Resized across that size, then drawn again whole: the pictures that gave way to their own kind meanwhile
// were drawn as the rest of the window was, and drawing it whole changes nothing.
Played CrossedAndDrawnWhole(bool withOpenGl) {
    return OpenedAndDragged(withOpenGl, [](Desktop& desktop, Played& played) {
        desktop.ResizedAndSettled(kBelowTheFinePages);
        desktop.ResizedAndSettled(kAboveTheFinePages);
        played.pictures.push_back(desktop.Lasting(kAboveTheFinePages));
        desktop.HideAndShow();
        played.pictures.push_back(desktop.Settled(kAboveTheFinePages));
        if (!desktop.Lives()) played.failure = "the game ended\n" + desktop.Log();
    });
}

TEST(WindowTest, PicturesThatGiveWayAfterACrossingShowWhatTheWholeWindowDrawnAgainShows) {
    for (const auto& [run, painter] : UnderEachPainter(CrossedAndDrawnWhole)) {
        ASSERT_TRUE(EndedWhole(run, 3)) << "under " << painter;
        EXPECT_TRUE(run.pictures[1].pixels == run.pictures[2].pixels)
            << "under " << painter << ", at most " << PictureDifference(run.pictures[1], run.pictures[2]).most
            << " levels apart";
    }
}

// Where the game shows a control on its first screen, in screen units from the top left, as the driver finds
// it.
engine::Vec2 CentreOf(const std::string& key) {
    const TempFolder probe;
    const std::string command = fmt::format(
        "cd '{}' && printf 'wait 2\\ntree\\n' | '{}/plinkora-drive' --data-dir data 2>/dev/null >answers",
        probe.Path().string(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    if (WEXITSTATUS(std::system(command.c_str())) != 0) return {-1, -1};
    const std::string answers = engine::ReadFile(probe / "answers").value_or("");
    const auto tree = nlohmann::json::parse(answers.substr(answers.rfind('{', answers.find("\"nodes\""))));
    engine::Vec2 centre{-1, -1};
    for (const auto& node : tree["nodes"]) {
        if (node.value("key", "") != key) continue;
        const auto& rect = node["rect"];
        centre = {rect[0].get<float>() + rect[2].get<float>() / 2,
                  rect[1].get<float>() + rect[3].get<float>() / 2};
    }
    return centre;
}

// On the first screen, a point of its background.
constexpr engine::Vec2 kNowhere{20, 20};

// A point in screen units, in the window's pixels from the desktop's top left, the window being at its
// corner.
Vec2i InWindow(Vec2i window, engine::Vec2 units) {
    constexpr engine::Vec2 kScreen{720, 1280};
    const float scale = std::min(window.x / kScreen.x, window.y / kScreen.y);
    return (engine::Vec2(window) - kScreen * scale) / 2.0f + units * scale + 0.5f;
}

TEST(WindowTest, APressCountsAfterAResizeAndAfterAChangeOfFocusTookTheLastOneAway) {
    const engine::Vec2 button = CentreOf("BtnAgreement");
    ASSERT_GE(button.x, 0) << "the first screen has no agreement button";
    const TempFolder folder;
    Desktop desktop(folder, false);
    ASSERT_TRUE(desktop.Opened()) << desktop.Log();
    constexpr Vec2i kResized{400, 700};
    desktop.Settled(kOpening);
    const Bitmap first = desktop.ResizedAndSettled(kResized);
    const Vec2i at = InWindow(kResized, button);

    // Pressed where nothing answers, then another window takes the focus, and the button goes up over the
    // desktop beside.
    desktop.Press(InWindow(kResized, kNowhere));
    desktop.FocusAway();
    std::this_thread::sleep_for(500ms);
    desktop.Release({kDesktop.x - 10, kDesktop.y - 10});
    desktop.FocusBack();
    std::this_thread::sleep_for(500ms);
    ExpectAlike(first, desktop.Settled(kResized), "after a press that the change of focus took away");

    desktop.Click(at);
    const size_t anotherScreen = first.pixels.size() / 10;
    const Bitmap opened = desktop.SettledAwayFrom(first, anotherScreen);
    EXPECT_GT(PictureDifference(first, opened).apart, anotherScreen)
        << "the press after the change of focus opened nothing\n"
        << desktop.Log();
}

}  // namespace
