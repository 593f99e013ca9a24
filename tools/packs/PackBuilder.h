// Turns a store into what an asset server offers: the packs, their manifest, the scenes and the version file.
#pragma once

#include <filesystem>
#include <string>

#include "config/Modes.h"
#include "packs/Zip.h"

// Without the packs that ship inside it.
FileSet ReadStore(const std::filesystem::path& store);

// The files of one platform folder. Throws when two assets differ only in the case of their letters, and
// for a damaged sheet or template.
FileSet BuildPacks(const FileSet& store, const std::string& version, SvrType type = SvrType::Hall);

// The version file goes last, so that a folder that is being served never lists what it lacks.
void WritePacks(const FileSet& packs, const std::filesystem::path& platformFolder);
