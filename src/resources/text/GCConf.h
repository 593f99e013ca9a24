// The built-in configuration files, parsed on first use and kept by name. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "resources/text/ConfFileParse.h"
#include "resources/text/ExcelFileParse.h"

namespace Common::Util {

// A text resource without its byte-order mark. A missing one is logged.
std::optional<std::string> ReadConfText(const std::string& filename, bool bCache);

template <class Parse>
class ConfCache {
public:
    // A missing file gives a parse in which every look-up yields its default.
    static std::shared_ptr<Parse> GetConfPare(const std::string& filename, bool bCache = true) {
        if (const auto cached = m_ConfPareCache.find(filename); cached != m_ConfPareCache.end()) {
            return cached->second;
        }
        auto parse = std::make_shared<Parse>();
        parse->LoadStr(ReadConfText(filename, false).value_or("null"));
        if (bCache) m_ConfPareCache.emplace(filename, parse);
        return parse;
    }

    static std::string GetConfStr(const std::string& filename) {
        return ReadConfText(filename, true).value_or("");
    }

    static void CleanCache(const std::string& filename) { m_ConfPareCache.erase(filename); }
    static void CleanCacheAll() { m_ConfPareCache.clear(); }

private:
    static inline std::map<std::string, std::shared_ptr<Parse>> m_ConfPareCache;
};

class GCConf : public ConfCache<ConfFileParse> {
public:
    static int32_t GetValueInt(std::string_view key, const std::string& filename, std::string_view section,
                               int32_t defval = 0) {
        return GetConfPare(filename)->GetInt(section, key, defval);
    }
    static float GetValueFloat(std::string_view key, const std::string& filename, std::string_view section,
                               float defval = 0) {
        return GetConfPare(filename)->GetFloat(section, key, defval);
    }
    static std::string GetValueStr(std::string_view key, const std::string& filename,
                                   std::string_view section, std::string_view defval = {}) {
        return GetConfPare(filename)->GetString(section, key, defval);
    }
};

using GCExcelConf = ConfCache<ExcelFileParse>;

}  // namespace Common::Util
