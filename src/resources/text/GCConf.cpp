/*
 * Loads a text resource through AssetUtilPack and hands its text on by way of GetStringUtf8, or
 * nothing when the load fails.
 */
#include "resources/text/GCConf.h"

#include "resources/AssetUtilPack.h"
#include "util/StringUtils.h"

namespace Common::Util {

std::optional<std::string> ReadConfText(const std::string& filename, bool bCache) {
    const auto asset = AssetUtilPack::LoadText(filename, bCache);
    if (!asset) return std::nullopt;
    return Vorn::Utilities::StringUtils::GetStringUtf8(asset->text);
}

}  // namespace Common::Util
