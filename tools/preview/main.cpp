// Draws templates over one another on a canvas, without starting the game.

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/Launch.h"
#include "engine/Console.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/sdl/HiddenDisplay.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// An empty folder means that no extra source is mounted.
struct Request {
    std::string picture, folder;
    std::vector<std::string> templates;
    float scale = 1, seconds = 0;
};

void Preview(const Request& request) {
    EngineOptions options = LaunchOptions().ForEngine();
    options.folders.persistent.clear();
    // The options have to be complete here, since the engine takes them over on the next line.
    options.display = MakeHiddenDisplay();
    Engine engine(std::move(options));
    RegisterAllComponents();
    // The extra folder must be mounted before the first load below for its templates to be found.
    if (!request.folder.empty()) Assets::Get().Mount(std::make_shared<FolderSource>(request.folder));

    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    for (const std::string& path : request.templates) {
        const auto loaded = Assets::Get().Load<Template>(path);
        // This leaves before the capture, so a missing template writes no picture.
        if (!loaded) throw TemplateError("there is no template " + path);
        // Activated explicitly, so that a template whose root is stored inactive is drawn too.
        loaded->Instantiate(canvas)->SetActive(true);
    }
    // The <= gives at least one step, even for a wait of 0. Half a second runs frames 0 to 30,
    // which is 31 steps.
    for (int frame = 0; frame <= request.seconds * 60; ++frame) engine.Step(1.0 / 60);
    WriteFile(request.picture, Screen::Get().Capture(request.scale).EncodePng());
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine("Draws templates into a PNG file.");
    commandLine.add_option("picture", request.picture, "The file to write")->required();
    commandLine.add_option("templates", request.templates, "Their paths, back to front")->required();
    commandLine.add_option("--from", request.folder, "A folder to look in before the built store");
    commandLine.add_option("--scale", request.scale, "Pixels a unit");
    commandLine.add_option("--wait", request.seconds, "Seconds to run first");
    CLI11_PARSE(commandLine, argc, argv);

    Shielded("preview", [&] { Preview(request); });
    // The exit status rests on the console's failure count, so a failure counted while the frames
    // run makes the command fail even if the picture was written.
    return Console::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
