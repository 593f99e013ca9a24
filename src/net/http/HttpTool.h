// Downloads a URL into a file, which is replaced only by the complete body.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class HttpTool {
public:
    // `progress` hears shares below 0.99 while it runs, and at the end 1, or -1 for a failure.
    static void DowndLoadProgress(const std::string& downLoadUrl,
                                  const std::filesystem::path& storageLocaPath,
                                  std::function<void(float)> progress);
};
