/*
 * Makes file names from the client's clock in local time, and writes bytes under the first name
 * that is free.
 */
#include "platform/capture/PictureFiles.h"

#include <fmt/chrono.h>

#include "engine/io/Files.h"
#include "util/TimeUtility.h"

namespace PictureFiles {
namespace {

std::tm LocalNow() { return fmt::localtime(static_cast<std::time_t>(TimeUtility::ClientNowSeconds())); }

}  // namespace

std::string GalleryStamp() { return fmt::format("{:%y-%m-%d %I-%M-%S}", LocalNow()); }

std::string ChatStamp() { return fmt::format("{:%Y-%m-%d %H-%M-%S}", LocalNow()); }

std::filesystem::path SaveNew(const std::filesystem::path& folder, const std::string& stem,
                              std::string_view bytes) {
    std::filesystem::path file = folder / (stem + ".png");
    // The plain name counts as the first copy, so numbering starts at 2: with "a.png" and "a
    // (2).png" present, the picture becomes "a (3).png".
    for (int copy = 2; std::filesystem::exists(file); ++copy)
        file = folder / fmt::format("{} ({}).png", stem, copy);
    engine::WriteFile(file, bytes);
    return file;
}

}  // namespace PictureFiles
