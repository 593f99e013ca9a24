/*
 * Drives the renderer with displays that record instead of draw, and checks what reaches them:
 * when a frame is presented, how graphics merge into batches, and when textures are readied. A
 * Step runs the engine for a frame, and the display notes the outcome in file-wide variables that
 * the test then compares. Other cases ask Screen, GlyphCache, TextLayout or Bitmap directly about
 * glyph pages, line breaks and damaged input.
 */
#include "engine/io/Assets.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

// Counts frames from the start of the process and is not set back between tests, while gBatches
// tells of the last frame alone.
int gPresented = 0;
size_t gBatches = 0;

struct CountingDisplay : Display {
    bool IsWatched() const override { return true; }
    float PixelScale(Vec2) const override { return 1; }
    Bitmap Capture(const DrawList&, float) override { return {}; }
    void Present(const DrawList& frame) override {
        ++gPresented;
        gBatches = frame.batches.size();
    }
};

class DrawingTest : public EngineTest {
protected:
    // The display goes in through the options because the engine takes it over as it starts,
    // before a test body runs.
    DrawingTest()
        : EngineTest([](EngineOptions& options) { options.display = std::make_unique<CountingDisplay>(); }) {}
};

TEST_F(DrawingTest, OnlyAFrameThatChangedIsDrawnAndASheetIsOneBatch) {
    const Ref<Node> root = Build(R"({"children": [
        {"name": "a", "Image": {"sprite": "Sprites/starBiling"}}, {"name": "b", "Image": {"sprite": "Sprites/stargray"}},
        {"name": "text", "Text": {"text": "花"}}, {"name": "hidden", "active": false}]})");
    Step(5);
    EXPECT_EQ(gPresented, 1);
    // Three graphics show, but the two sprites share a sheet and so a batch; the text draws from
    // the glyph page and needs its own.
    EXPECT_EQ(gBatches, 2);

    // Neither call alters the picture: one node is inactive, and the other is given the place that
    // it already has.
    root->Find("hidden")->SetPosition({5, 5});
    root->Find("a")->SetPosition({0, 0});
    Step();
    EXPECT_EQ(gPresented, 1);
    root->Find("text")->Get<Text>()->SetText("园");
    // Two steps but one more frame, since the second step finds nothing new.
    Step(2);
    EXPECT_EQ(gPresented, 2);
}

// As a painter does while a picture of the other kind stands in for one that is being decoded.
struct StandingInDisplay : CountingDisplay {
    static constexpr int kFramesStoodIn = 3;

    void Present(const DrawList& frame) override {
        // The count goes up first, so frames 1 and 2 ask for another and frame 3 does not: 3
        // frames out of 10 steps.
        CountingDisplay::Present(frame);
        if (gPresented < kFramesStoodIn) Screen::Invalidate();
    }
};

class StandingInTest : public EngineTest {
protected:
    StandingInTest()
        : EngineTest(
              [](EngineOptions& options) { options.display = std::make_unique<StandingInDisplay>(); }) {}
};

TEST_F(StandingInTest, AStillScreenIsDrawnAgainWhileItsDisplayAsksForIt) {
    Build(R"({"children": [{"Image": {"sprite": "Sprites/starBiling"}}]})");
    Step(10);
    EXPECT_EQ(gPresented, StandingInDisplay::kFramesStoodIn);
}

TEST_F(DrawingTest, AGraphicJoinsAnEarlierBatchOnlyIfItCoversNothingBetween) {
    const Ref<Node> root = Build(R"({"children": [{"Image": {"sprite": "Sprites/stargray"}},
        {"size": 50, "Image": {}}, {"name": "last", "Image": {"sprite": "Sprites/stargray"}}]})");
    Step();
    // The last sprite lies over the plain box. Joining the first sprite's batch would draw it
    // beneath the box, so it needs a third batch until it is moved clear.
    EXPECT_EQ(gBatches, 3);
    root->Find("last")->SetPosition({200, 0});
    Step();
    EXPECT_EQ(gBatches, 2);
}

TEST_F(DrawingTest, ASlicedSpriteKeepsItsEdges) {
    const auto sprite = Sprite::Whole(std::make_shared<Texture>(Bitmap(40, 40)));
    sprite->slice = {.left = 10, .right = 20};
    const Ref<Image> image = Build(R"({"size": [200, 40], "pivot": 0, "Image": {}})")->Get<Image>();
    image->SetSprite(sprite);

    const Mesh& mesh = image->GetMesh();
    // Only left and right are sliced, so there are three quads of six points. The middle one
    // starts at 10, at 10/40 = 0.25 of the texture; the right one starts at 200 - 20 = 180, at (40
    // - 20)/40 = 0.5.
    ASSERT_EQ(mesh.size(), 18);
    EXPECT_EQ(std::pair(mesh[6].position.x, mesh[6].uv.x), std::pair(10.0f, 0.25f));
    EXPECT_EQ(std::pair(mesh[12].position.x, mesh[12].uv.x), std::pair(180.0f, 0.5f));
}

TEST_F(DrawingTest, LinesBreakWhereAReaderWouldBreakThem) {
    // Four full-width characters of size 10 fill the width of 40. A full stop may not begin a
    // line, so it takes the character before it along; a space stays on the line that it ends; an
    // empty line is kept; and a character cut off in the middle of its bytes becomes one
    // replacement character.
    const std::pair<std::string, std::vector<std::u32string>> kCases[] = {
        {"一二三四五六", {U"一二三四", U"五六"}},
        {"一二三四。五", {U"一二三", U"四。五"}},
        {"push tiles", {U"push ", U"tiles"}},
        {"a\n\nb", {U"a\n", U"\n", U"b"}},
        {"a\xE8\x8A", {U"a\uFFFD"}},
    };
    for (const auto& [text, expected] : kCases) {
        const TextLayout layout(text, {.fallback = Font::BuiltIn(), .size = 10, .wrapWidth = 40});
        std::vector<std::u32string> lines;
        // begin and end index the decoded characters, not the bytes of the text.
        for (const auto& line : layout.lines)
            lines.push_back(layout.characters.substr(line.begin, line.end - line.begin));
        EXPECT_THAT(lines, ElementsAreArray(expected)) << text;
    }
}

TEST_F(DrawingTest, TextsStayValidWhenTheGlyphPageFills) {
    const Ref<Text> first = Build(R"({"Text": {"text": "花"}})")->Get<Text>();
    Step();
    const int generation = GlyphCache::Get().Generation();
    // These large glyphs make the cache start a new generation, in which older coordinates no
    // longer hold. The first text is not touched, yet its mesh must be built again with the new
    // ones.
    Build(R"({"Text": {"text": "一二三四五六七八九十百千万亿", "size": 300}})");
    Step();
    ASSERT_GT(GlyphCache::Get().Generation(), generation);
    EXPECT_EQ(first->GetMesh()[0].uv, GlyphCache::Get().Find(Font::BuiltIn(), U'花', 28, 0).uv.Min());
}

// A first page is short, and grows downwards: the glyphs that it held keep their pixels, at new coordinates.
TEST_F(DrawingTest, AGrowingGlyphPageKeepsWhatItHolds) {
    GlyphCache& glyphs = GlyphCache::Get();
    const auto font = Font::BuiltIn();
    // The glyph's middle pixel, which its margin keeps clear of its neighbours.
    const auto pixelUnder = [&](Rect uv) {
        const Bitmap& page = *glyphs.Page()->Held();
        const Vec2 middle = (uv.Min() + uv.Max()) / 2.0f;
        const uint8_t* pixel =
            page.At(static_cast<int>(middle.x * page.width), static_cast<int>(middle.y * page.height));
        return std::vector<uint8_t>(pixel, pixel + Bitmap::kChannels);
    };
    const Rect first = glyphs.Find(font, U'花', 28, 0).uv;
    const std::vector<uint8_t> before = pixelUnder(first);
    const int height = glyphs.Page()->Size().y;
    const int generation = glyphs.Generation();
    // Asks for new glyphs until one no longer fits and the page grows.
    for (char32_t character = U'一'; glyphs.Page()->Size().y == height; ++character)
        glyphs.Find(font, character, 28, 0);

    ASSERT_GT(glyphs.Generation(), generation);
    EXPECT_EQ(glyphs.Page()->Size().x, 512);
    const Rect moved = glyphs.Find(font, U'花', 28, 0).uv;
    // Coordinates are fractions of the page, so they shrink as it grows, while the pixel row
    // stays: 0.5 of a height of 256 and 0.25 of 512 are both row 128.
    EXPECT_FLOAT_EQ(moved.y * glyphs.Page()->Size().y, first.y * height);
    EXPECT_EQ(pixelUnder(moved), before);
}

// A full square page starts afresh on a larger one, cleared ahead a little with each frame while the last
// filled, and the rest when it is needed: it holds only the glyphs asked for since, and is clear everywhere
// else.
TEST_F(DrawingTest, AGlyphPageStartedAfreshIsClearButForWhatItHolds) {
    GlyphCache& glyphs = GlyphCache::Get();
    const auto font = Font::BuiltIn();
    // Kept across both rounds, so that the second goes on with characters not asked for before.
    char32_t character = U'一';
    // How many glyphs are asked for between two frames; none, for no frames at all.
    for (const int glyphsAFrame : {16, 0}) {
        SCOPED_TRACE(glyphsAFrame);
        // A page that grows only in height keeps its width, so a doubled width marks the fresh
        // start.
        const int wider = glyphs.Page() ? 2 * glyphs.Page()->Size().x : 1024;
        for (int asked = 1; glyphs.Page() == nullptr || glyphs.Page()->Size().x < wider; ++asked) {
            glyphs.Find(font, character++, 60, 0);
            if (glyphsAFrame > 0 && asked % glyphsAFrame == 0) glyphs.ClearAhead();
        }
        const Texture& page = *glyphs.Page();
        ASSERT_EQ(page.Size(), Vec2i(wider, wider));
        std::vector<Rect> held;
        // The last character asked for is the one that brought the new page about; the other is
        // put on it here.
        for (const char32_t asked : {static_cast<char32_t>(character - 1), U'花'}) {
            // Texture coordinates run upwards, the page's rows downwards.
            const Rect uv = glyphs.Find(font, asked, 60, 0).uv;
            // The height is negative as it comes, and is turned round so that Contains works: y
            // 0.5 with height -0.1 becomes y 0.4 with height 0.1.
            held.push_back({uv.x, uv.y + uv.height, uv.width, -uv.height});
        }
        // Had the second glyph started yet another page, the reference would no longer be to the
        // current one.
        ASSERT_EQ(glyphs.Page(), &page);

        const Bitmap& pixels = *page.Held();
        ASSERT_EQ(pixels.pixels.size(), static_cast<size_t>(wider) * wider * Bitmap::kChannels);
        // A clear pixel is white with no alpha. Counting inked pixels too shows that the boxes
        // really lie on the glyphs.
        size_t inked = 0, unclear = 0;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const Vec2 uv((x + 0.5f) / pixels.width, (y + 0.5f) / pixels.height);
                const uint8_t* pixel = pixels.At(x, y);
                if (std::ranges::any_of(held, [&](const Rect& box) { return box.Contains(uv); }))
                    inked += pixel[3] > 0;
                else
                    unclear += pixel[0] != 255 || pixel[1] != 255 || pixel[2] != 255 || pixel[3] != 0;
            }
        }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(unclear, 0);
    }
}

// A window resized back to a size that it had lately draws its text from the glyphs that it drew there, on
// their page, and draws no glyph again; the pages put aside for other sizes are not all kept.
TEST_F(DrawingTest, TextAtAScaleLeftLatelyIsDrawnFromTheGlyphsDrawnThere) {
    Build(R"({"Text": {"text": "花一二三"}})");
    Step();
    Screen& screen = Screen::Get();
    GlyphCache& glyphs = GlyphCache::Get();
    const auto uvs = [](const DrawList& frame) {
        std::vector<Vec2> found;
        for (const DrawList::Batch& batch : frame.batches) {
            for (const DrawList::Point& point : batch.points) found.push_back(point.uv);
        }
        return found;
    };
    const std::vector<Vec2> first = uvs(screen.Compose(1));
    // Owning the page keeps it alive, so an equal address later means the same page and not a new
    // one in its place.
    const std::shared_ptr<const Texture> page = glyphs.Page()->shared_from_this();
    const int revision = page->Revision();
    screen.Compose(0.9f);
    ASSERT_NE(glyphs.Page(), page.get());

    EXPECT_EQ(uvs(screen.Compose(1)), first);
    EXPECT_EQ(glyphs.Page(), page.get());
    EXPECT_EQ(page->Revision(), revision) << "a glyph was drawn again";

    // Weak pointers watch the pages without keeping them, so those still alive at the end are held
    // by something else.
    std::vector<std::weak_ptr<const Texture>> pages;
    for (int step = 1; step <= 100; ++step) {
        screen.Compose(1 + 0.05f * static_cast<float>(step));
        pages.push_back(glyphs.Page()->weak_from_this());
    }
    EXPECT_LT(std::ranges::count_if(pages, [](const auto& kept) { return !kept.expired(); }), 100);
}

TEST_F(DrawingTest, WildNumbersInATemplateStillGiveASmallFrame) {
    const char* const kTemplates[] = {
        R"({"Particles": {"rate": 1e6, "burst": 1000000, "warmUp": 1e6}})",
        R"({"Line": {"points": [-1e6, 1e6], "dash": 1}})",
        R"({"size": 9, "Image": {"fillFrom": "around", "fill": 1e6}})",
        R"({"Text": {"text": "牌", "size": 30000}})",
        R"({"Text": {"text": "牌"}, "TextOutline": {"width": 15000}})",
        R"({"Text": {"text": "a", "lineHeight": 0, "overflow": "cut"}})",
        R"({"size": 1e6, "RecyclingList": {"cell": "Speck"}})",
    };
    // A list 1e6 long would need 1e15 of these cells to fill it.
    AddFile("Speck.json", R"({"size": 1e-9})");
    for (const char* json : kTemplates) {
        const Ref<Node> node = Build(json);
        Step();
        size_t points = 0;
        for (const auto& batch : Screen::Get().Compose(1).batches) points += batch.points.size();
        // 6000 points are 1000 quads of six points.
        EXPECT_LE(points, 6000u) << json;
        // Removed so that the next template's total counts its own points alone.
        node->Destroy();
    }
}

TEST_F(DrawingTest, ASheetOfAnImpossibleSizeIsDamaged) {
    // 1e39 is a valid JSON number but lies beyond the largest float, about 3.4e38.
    AddFile("Vast.sheet", R"({"size": [1e39, 8], "sprites": {}})");
    AddFile("Vast@1x.png", "");
    EXPECT_THROW(Assets::Get().Load<SpriteSheet>("Vast"), std::runtime_error);
}

TEST(BitmapTest, RefusesWhatIsNoPictureOrClaimsToBeHuge) {
    std::string png = Bitmap(3, 2).EncodePng();
    EXPECT_EQ(Bitmap::Decode(Bitmap(3, 2).EncodeJpeg(75))->width, 3);
    EXPECT_FALSE(Bitmap::Decode("not a picture"));
    // The signature and header take 33 bytes, so a cut at 40 leaves the header whole and the
    // pixels missing.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 40)));
    // A PNG holds its width in bytes 16 to 19, highest first, so this turns 3 into 65536 + 3 =
    // 65539.
    png[17] = 1;
    EXPECT_FALSE(Bitmap::Decode(png));
}

}  // namespace

namespace {

bool gWatched = false;
float gScale = 1;
// The pointers are only compared, never followed, so a texture may go away while it is listed.
std::vector<const Texture*> gPrepared;

struct PreparingDisplay : CountingDisplay {
    bool IsWatched() const override { return gWatched; }
    float PixelScale(Vec2) const override { return gScale; }
    void Prepare(const Texture& texture, float) override { gPrepared.push_back(&texture); }
};

// The first screen is built before the window opens: what it asks to be readied then is readied once the
// window is watched, and once however often it was asked, unless it has been dropped meanwhile.
class PreparingTest : public EngineTest {
protected:
    PreparingTest()
        : EngineTest([](EngineOptions& options) { options.display = std::make_unique<PreparingDisplay>(); }) {
        // Runs after the base class has started the engine, so it also drops what was readied
        // during that start.
        gWatched = false;
        gScale = 1;
        gPrepared.clear();
    }
};

TEST_F(PreparingTest, TexturesReadiedBeforeTheDisplayIsWatchedAreReadiedOnceItIs) {
    const auto kept = std::make_shared<Texture>(Bitmap(2, 2));
    auto dropped = std::make_shared<Texture>(Bitmap(2, 2));
    Screen::Get().Prepare(*kept);
    Screen::Get().Prepare(*dropped);
    Screen::Get().Prepare(*kept);
    // This was the only owner, so the waiting request must neither keep the texture alive nor
    // reach for it afterwards.
    dropped.reset();
    Step();
    EXPECT_TRUE(gPrepared.empty());

    gWatched = true;
    Step();
    EXPECT_THAT(gPrepared, ElementsAreArray({kept.get()}));
    Step();
    EXPECT_EQ(gPrepared.size(), 1);
    const auto later = std::make_shared<Texture>(Bitmap(2, 2));
    // With the display watched, the request reaches it at once, without a Step.
    Screen::Get().Prepare(*later);
    EXPECT_THAT(gPrepared, ElementsAreArray({kept.get(), later.get()}));
}

// A texture readied only for a display that draws fine pixels is readied at the scale that the display has
// once it is watched, not at the one that it had when asked.
TEST_F(PreparingTest, TexturesReadiedOnlyWhereFineAreReadiedAtTheScaleOfTheWatchedDisplay) {
    const std::string page = Bitmap(2, 2).EncodePng();
    const auto pages = [&] {
        return std::make_shared<Texture>(Vec2i(2, 2), Blob::Own(page), Blob::Own(page));
    };
    const auto coarse = pages(), fine = pages();
    // The scale is fine when asked but coarse by the time the display is watched, so the waiting
    // request comes to nothing.
    gScale = 2;
    Screen::Get().Prepare(*coarse, true);
    gScale = 0.75f;
    Step();
    gWatched = true;
    Step();
    EXPECT_TRUE(gPrepared.empty());
    Screen::Get().Prepare(*coarse, true);
    EXPECT_TRUE(gPrepared.empty());
    gScale = 1.5f;
    Screen::Get().Prepare(*fine, true);
    // The coarse texture is still absent: a request turned down at 0.75 is not taken up again when
    // the scale rises.
    EXPECT_THAT(gPrepared, ElementsAreArray({fine.get()}));
}

}  // namespace
