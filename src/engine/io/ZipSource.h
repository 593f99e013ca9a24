// The files of a zip archive. All are unpacked and checked when it is read, so that no damage shows later.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/io/FileSource.h"

namespace engine {

class ZipSource : public MemorySource {
public:
    static constexpr size_t kMostBytes = size_t{256} << 20;
    static constexpr size_t kMostFiles = 65535;

    // Nothing for an archive that is damaged, or that unpacks to more than `mostBytes`. Safe from any thread.
    static std::optional<ZipSource> Unpack(std::string_view archive, size_t mostBytes = kMostBytes);
};

}  // namespace engine
