// The game's own window on a real X server, made larger, smaller and of other shapes as a player drags it,
// under each of the two painters.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <thread>

#include "engine/Math.h"
#include "engine/io/Files.h"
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
    bool Lives() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", mGame));
        std::string pid, name, state;
        return stat >> pid >> name >> state && state != "Z";
    }

    // The window's picture once it has stayed the same for a while with no black pixel; failing that, as it
    // is after the longest that a frame may take.
    Bitmap Settled(Vec2i size) const {
        Bitmap last = Look(size);
        auto same = Clock::now();
        for (const auto start = same; Clock::now() - start < kLongestFrame;) {
            std::this_thread::sleep_for(kSettled / 4);
            Bitmap now = Look(size);
            if (now.pixels != last.pixels) {
                last = std::move(now);
                same = Clock::now();
            } else if (Clock::now() - same >= kSettled && BlackPixels(last) == 0) {
                break;
            }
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

Played Play(bool withOpenGl) {
    const TempFolder folder;
    Desktop desktop(folder, withOpenGl);
    Played played;
    if (!desktop.Opened()) return {"the window never opened\n" + desktop.Log()};
    played.pictures.push_back(desktop.Settled(kOpening));
    for (const Vec2i size : kSizes) {
        desktop.Resize(size);
        played.pictures.push_back(desktop.Settled(size));
        if (!desktop.Lives()) {
            played.failure = fmt::format("the game ended at {}x{}\n{}", size.x, size.y, desktop.Log());
            break;
        }
    }
    return played;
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

TEST(WindowTest, DraggedToAnySizeItLivesAndShowsWhatItShowsThereWhenReachedAnotherWay) {
    auto drawnByRenderer = std::async(std::launch::async, [] { return Play(true); });
    const Played pixels = Play(false);
    const Played renderer = drawnByRenderer.get();

    for (const auto& [run, painter] :
         {std::pair{&renderer, "OpenGL"}, std::pair{&pixels, "the pixel painter"}}) {
        EXPECT_EQ(run->failure, "") << "under " << painter;
        for (size_t step = 0; step < run->pictures.size(); ++step) {
            const Bitmap& picture = run->pictures[step];
            EXPECT_EQ(BlackPixels(picture), 0) << NameOf(step) << " under " << painter;
            for (size_t before = 0; before < step; ++before) {
                if (run->pictures[before].width != picture.width ||
                    run->pictures[before].height != picture.height)
                    continue;
                ExpectAlike(run->pictures[before], picture,
                            fmt::format("{} against {} under {}", NameOf(step), NameOf(before), painter));
                break;
            }
        }
    }
    for (size_t step = 0; step < std::min(pixels.pictures.size(), renderer.pictures.size()); ++step) {
        ExpectAlike(renderer.pictures[step], pixels.pictures[step], NameOf(step) + " under each painter");
    }
}

}  // namespace
