// A file written piece by piece beside its target, which takes the target's name only when it is committed
// whole. Until then the name holds what it held before; one that is never committed is removed.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class PartialFile {
public:
    // Makes missing folders. Throws std::system_error, as do the others.
    explicit PartialFile(std::filesystem::path file);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    void Write(std::string_view bytes);
    // What is written so far reaches the disk.
    void Sync();
    void Commit();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path mFile;
    std::filesystem::path mPartial;
    int mDescriptor = -1;
};

}  // namespace engine
