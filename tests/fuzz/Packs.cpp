// A downloaded pack and what it holds. An input that opens with "PK" is the archive. Its checksums stop
// nearly every mutation of the files, so any other input is those files: each a line with its name, its
// bytes, and \f.
#include "engine/Console.h"
#include "engine/io/Pack.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/QuietEngine.h"
#include "packs/Zip.h"

using namespace engine;
using namespace std::string_literals;

namespace {

// Input that isn't an archive becomes files in memory: "a.json\n{}\f" is one file, a.json, holding
// {}. The result may be null for an archive that can't be read, which Feed takes as a refusal.
std::shared_ptr<const FileSource> Open(std::string_view input) {
    if (input.starts_with("PK")) return Pack::Parse(input);
    const auto files = std::make_shared<MemorySource>();
    // Each round takes at least one byte, so the loop ends on any input. A last file without its
    // \f simply gets all that is left.
    while (!input.empty()) {
        const std::string name = TakeUpTo(input, '\n');
        files->Add(name, TakeUpTo(input, '\f'));
    }
    return files;
}

// Builds the template under a canvas of its own, lets a tenth of a second pass so that its
// components run, and draws it once. The canvas is destroyed afterwards, and a frame of no length
// follows, so that the next input doesn't meet these nodes.
void Show(const Template& content) {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    content.Instantiate(canvas);
    QuietEngine().Step(0.1);
    Shielded("drawing", [] { Screen::Get().Compose(1); });
    canvas->Destroy();
    QuietEngine().Step(0);
}

// Writes files in the form that Open reads. A line break in a name or a \f in the bytes would
// split the file differently on the way back.
std::string Listed(const FileSet& files) {
    std::string text;
    for (const auto& [name, bytes] : files) text += name + '\n' + bytes + '\f';
    return text;
}

// The templates between them name every field of the engine's components.
constexpr const char* kTemplates[] = {
    R"({"base":"b","anchor":"stretch","Image":{"hit":null},"children":[{"name":"x","remove":true},
{"name":"y","key":"k","base":"b","active":true,"position":[1,2],"pivot":0,"scale":[1,2],"rotation":9,
"anchor":[0,0,1,1],"ClipRect":{},"CanvasGroup":{"alpha":0.5,"takesHits":true}}]})",
    R"({"size":[90,40],"Text":{"text":"牌 ab\nc","font":"Fonts/body","size":28,"align":"left",
"verticalAlign":"top","wrap":true,"lineHeight":1.3,"overflow":"shrink"},
"TextOutline":{"color":"#102030","width":2},"TextShadow":{"offset":[0,-2]},
"InputField":{"label":".","placeholder":".","text":"1","limit":4,"digitsOnly":true}})",
    R"({"Particles":{"sprites":["s/p"],"colors":["#10203040"],"burst":2,"rate":9,"duration":1,"warmUp":1,
"life":[1,2],"speed":9,"size":16,"spin":1,"angle":0,"direction":90,"gravity":[0,9],"drag":1,"endScale":2,
"fadeIn":0.1,"fadeOut":0.4,"autoPlay":true,"additive":true}})",
    R"({"Line":{"points":[[0,0],[90,9]],"sprite":"s/p","width":4,"dash":8,"layer":1,"order":2},
"children":[{"size":9,"Image":{"sprite":"s/p","keepAspect":true,"fillFrom":"around","fill":0.3},
"Slider":{"value":1,"min":0,"max":4,"fill":".","handle":"."}}]})",
    R"({"size":90,"RecyclingList":{"cell":"b","columns":2,"spacing":4,"padding":2},"children":[
{"ScrollView":{"content":"c","horizontal":true,"vertical":true,"inertia":true},"children":[
{"name":"c","LayoutGroup":{"direction":"grid","align":"end","spacing":2,"columns":2,"fit":true},
"children":[{"size":9},{"size":5}]}]}]})",
    R"({"Canvas":{"order":1,"overrideSorting":true},"CanvasScaler":{"referenceSize":[720,1280],"match":0},
"children":[{"RawImage":{"texture":"s"},"Button":{"interactable":true},"SortingGroup":{"enabled":true},
"PolygonShape":{"points":[0,1,[0,1]]}},{"Toggle":{"on":true,"whenOn":"n","whenOff":"n"},
"children":[{"name":"n"}]}]})",
};

}  // namespace

// Every input is asked for the asset "a".
bool Feed(std::string_view input) {
    QuietEngine();
    const auto files = Open(input);
    if (!files) return false;
    // Each input gets a store of its own on top of the shared one, so its files are gone before
    // the next input.
    AssetStore store(&Assets::Get());
    store.Mount(files);

    std::shared_ptr<Asset> asset;
    try {
        // A manifest is tried first, and its answer is whether "a" depends on anything. One of the
        // seeds has a and b depend on each other, so collecting the dependencies has to end in
        // spite of a cycle.
        if (const auto manifest = store.Load<PackManifest>("a"))
            return !manifest->AllDependencies("a").empty();
        asset = store.Load<Asset>("a");
    } catch (const std::runtime_error&) {
        // Only a runtime_error counts as a refusal. Any other kind, such as a logic_error, leaves
        // Feed and is reported as a fault.
        return false;
    }
    // This stands outside the try on purpose of the rule above: once a template has loaded, an
    // exception from building it is a fault and no longer a refusal.
    if (const auto content = std::dynamic_pointer_cast<Template>(asset)) Show(*content);
    return asset != nullptr;
}

std::vector<std::string> Seeds() {
    // The sound's header contains zero bytes, so it is written as a std::string literal. As a
    // plain C string it would end right after RIFF.
    std::vector<std::string> seeds{
        Zip({{Pack::kIndexFile, R"({"a":"a"})"}, {"a.txt", std::string(99, 'a')}}),
        Listed({{"a.manifest", R"({"a":["b","c"],"b":["c","a"]})"}}),
        Listed({{"a.material", R"({"grey":true})"}}),
        Listed({{"a.png", Bitmap(2, 2).EncodePng()}}),
        Listed({{"a.wav",
                 "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\2\0\0\0ab"s}}),
    };
    // The added files supply what the templates refer to: the base and list cell "b", and the
    // sprite "s/p". The children x and y of "b" are there for the first template to remove and to
    // override.
    for (const char* content : kTemplates) {
        seeds.push_back(Listed({
            {"a.json", content},
            {"b.json", R"({"Image":{"sprite":"s/p"},"children":[{"name":"x"},{"name":"y"}]})"},
            {"s.sheet", R"({"size":[8,8],"sprites":{"p":{"rect":[0,0,8,8],"slice":[1,1,2,2]}}})"},
            {"s@1x.png", ""},
        }));
    }
    return seeds;
}
