// A template is only read when its screen is built, so a renamed sprite or widget could go unnoticed.

#include <filesystem>

#include "app/Launch.h"
#include "engine/io/Assets.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/ProjectFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using TemplatesTest = EngineTest;

TEST_F(TemplatesTest, EveryTemplateFindsItsBasesSpritesAndComponents) {
    RegisterAllComponents();
    const fs::path assets = ProjectFile("assets");
    int count = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(assets)) {
        const std::string path = file.lexically_relative(assets).replace_extension().generic_string();
        if (file.extension() != ".json" || path.find("Templates/") == std::string::npos) continue;
        EXPECT_TRUE(Assets::Get().Load<Template>(path)) << path;
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
