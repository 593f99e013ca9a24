// What the native host sends: a line with the method's name, then its text.
#include "engine/Console.h"
#include "engine/io/Files.h"
#include "engine/io/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/QuietEngine.h"
#include "platform/bridge/SdkCallbackMgrBehaviour.h"
#include "support/TempFolder.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

bool Feed(std::string_view input) {
    Engine& engine = QuietEngine();
    // One listener serves all inputs, and it can only be created once the engine is up.
    static const auto listener = Node::Create("GlobalMgr")->Add<SdkCallbackMgrBehaviour>();
    SimpleRoutineMgr::Ins().SetBehaviour(listener);

    const std::string method = TakeUpTo(input, '\n');
    std::optional<std::string> argument;
    // "WxLogin" with or without a line break after it arrives without an argument, never with an
    // empty one.
    if (!input.empty()) argument = input;
    // The text becomes the picture: as a path it would open any file of this computer.
    if (method == "GetTakeImagePath" && argument) {
        // The folder lasts for the whole run, and each input overwrites the same file in it.
        static const TempFolder folder;
        argument = folder / "picture";
        WriteFile(*argument, input);
    }
    const bool taken = listener->OnHostMessage(method, argument);
    // A frame of no length runs before the failures are counted, so that trouble in it counts too.
    engine.Step(0);
    // A failure that was logged and not thrown would otherwise go unnoticed.
    Require(Console::FailureCount() == 0, "no callback fails");
    return taken;
}

std::vector<std::string> Seeds() {
    return {"WxLogin\nopen|union|1|牡丹🌸|https://pictures.example/1",
            "GetTakeImagePath\n" + Bitmap(2, 2).EncodePng(),
            "GetTakeImagePath\n" + Bitmap(2, 2).EncodeJpeg(50),
            "OnGetAMapPosition\n浙江省杭州市",
            "OnSavePhotoToLocalAlpum\npicture.png",
            "OnWriteExternalStorage\ntrue",
            "OnGetUUID\n1234",
            "AppleBuySucced\nreceipt",
            "ShowTip\n你好",
            "AndroidDebug\n<color=#FF0000>red</color>"};
}
