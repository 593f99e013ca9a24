// Whole-file reads and writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a file's name ends in while it is being written.
inline constexpr auto kPartialSuffix = ".partial";

// Nothing when the file is absent or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Writes beside the target and renames into place, making missing folders: the name never holds a
// partial file. Throws std::system_error on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
