// A sound: a ".wav" file of PCM samples.
#pragma once

#include "engine/io/Asset.h"
#include "engine/io/FileSource.h"

namespace engine {

class Clip : public Asset {
public:
    static std::shared_ptr<Clip> Load(AssetStore& store, const std::string& path);

    // In seconds.
    float Length() const { return mLength; }
    const Blob& File() const { return mFile; }

private:
    Blob mFile;
    float mLength = 0;
};

}  // namespace engine
