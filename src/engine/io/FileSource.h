// A tree of read-only files that assets are made from: a folder, an archive, or texts held in memory.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A file's bytes, valid for as long as any copy of the blob lives.
struct Blob {
    std::string_view bytes;
    std::shared_ptr<const void> keeper;
    // The file that the bytes are a mapping of, if they are one.
    std::filesystem::path mappedFile;

    static Blob Own(std::string bytes);
    explicit operator bool() const { return keeper != nullptr; }
    // Gives a mapping's memory back until the bytes are next read.
    void Rest() const;
};

class FileSource {
public:
    virtual ~FileSource() = default;

    // `name` is relative, with "/" and its suffix. A missing file gives an empty blob.
    virtual Blob Read(const std::string& name) const = 0;
};

// Maps its files, so that only the bytes in use take memory.
class FolderSource : public FileSource {
public:
    explicit FolderSource(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    Blob Read(const std::string& name) const override;

private:
    std::filesystem::path mFolder;
};

class MemorySource : public FileSource {
public:
    void Add(const std::string& name, std::string bytes) { mFiles[name] = Blob::Own(std::move(bytes)); }

    Blob Read(const std::string& name) const override;

private:
    std::map<std::string, Blob> mFiles;
};

}  // namespace engine
