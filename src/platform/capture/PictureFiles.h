// Saving pictures under the local time, without ever replacing an earlier one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace PictureFiles {

// "26-01-02 03-04-05": a 12-hour clock, so the same twice a day.
std::string GalleryStamp();
// "2026-01-02 15-04-05".
std::string ChatStamp();

// Writes "STEM.png", or the first of "STEM (2).png" and so on that is free. Throws std::system_error.
std::filesystem::path SaveNew(const std::filesystem::path& folder, const std::string& stem,
                              std::string_view bytes);

}  // namespace PictureFiles
