// Whole-file reads and writes, and the steps that replace a folder as a whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a file's name ends in while it is being written.
inline constexpr auto kPartialSuffix = ".partial";
// What a folder's name takes while another takes its place, where the file system cannot swap two names.
inline constexpr auto kAsideSuffix = ".old";

// Nothing when the file is absent or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Writes beside the target and renames into place, making missing folders: the name never holds a
// partial file. Throws std::system_error on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Swaps what the two names hold, so that after a kill at any moment `a` holds one or the other (once
// RecoverExchange has run, where the file system cannot swap in one step); when only `b` exists, it simply
// takes the name `a`. What the names hold is on the disk before it returns. Throws std::system_error.
void ExchangePaths(const std::filesystem::path& a, const std::filesystem::path& b);
// Ends what a kill left of an exchange that went by two renames: `a` gets back what it held if nothing took
// its place, and otherwise what was set aside goes to `b`, as a whole exchange leaves it. Throws
// std::system_error.
void RecoverExchange(const std::filesystem::path& a, const std::filesystem::path& b);

// What the file or folder holds reaches the disk. Throws std::system_error.
void Sync(const std::filesystem::path& path);
// The names that every folder below `folder`, and the folder itself, holds reach the disk, but not what the
// files hold: each writer syncs its own, and one sync per file would cost a commit of the journal each.
// Throws std::system_error.
void SyncFolders(const std::filesystem::path& folder);

// Swaps two names in one step, answering as renameat2 with RENAME_EXCHANGE does. Replaced only to see how
// a file system that cannot do it is served.
using SwapNames = int (*)(const char* a, const char* b);
extern SwapNames gSwapNames;

}  // namespace engine
