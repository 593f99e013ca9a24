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

// Swaps what the two names hold in one step, so that each always holds one or the other; when only `b`
// exists, it simply takes the name `a`. Throws std::system_error on failure.
void ExchangePaths(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace engine
