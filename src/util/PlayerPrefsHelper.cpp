/*
 * Reads and writes typed values in the engine's preference store. Scalars pass straight through,
 * while objects travel as JSON text by way of ReadJson and WriteJson, which take the conversion as
 * a callback. That keeps the JSON parsing here and out of the header's templates. A record that
 * fails to parse or convert is renamed, so the next read finds no value under its key.
 */
#include "util/PlayerPrefsHelper.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonNesting.h"
#include "engine/io/Preferences.h"
#include "util/LogMgr.h"

using engine::Preferences;

namespace {

// Answers where the value went. One that was set aside earlier stays.
std::string SetAside(std::string_view key) {
    Preferences& store = Preferences::Get();
    std::string spare = fmt::format("{}.damaged", key);
    // Looks for the first free name: "k.damaged", then "k.damaged2", "k.damaged3" and so on.
    for (int copy = 2; store.Has(spare); ++copy) spare = fmt::format("{}.damaged{}", key, copy);
    // Copy first, remove second, as the value is read from the old key. The key must exist,
    // because Find's answer is dereferenced.
    store.Set(spare, *store.Find(key));
    store.Remove(key);
    return spare;
}

}  // namespace

bool PlayerPrefsHelper::HasKey(std::string_view key) { return Preferences::Get().Has(key); }

void PlayerPrefsHelper::DeleteKey(std::string_view key) { Preferences::Get().Remove(key); }

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::Get().GetString(key, defaultValue);
}

void PlayerPrefsHelper::SaveString(std::string_view key, std::string value) {
    Preferences::Get().Set(key, std::move(value));
}

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) {
    return Preferences::Get().GetInt(key, defaultValue);
}

void PlayerPrefsHelper::SaveInt(std::string_view key, int value) { Preferences::Get().Set(key, value); }

float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    return Preferences::Get().GetFloat(key, defaultValue);
}

void PlayerPrefsHelper::SaveFloat(std::string_view key, float value) { Preferences::Get().Set(key, value); }

bool PlayerPrefsHelper::GetBool(std::string_view key, bool defaultValue) {
    // Any stored number other than 1, such as 2, reads as false; the default counts just for a
    // missing key.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsHelper::SaveBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }

void PlayerPrefsHelper::ReadJson(std::string_view key,
                                 const std::function<void(const nlohmann::ordered_json&)>& read) {
    if (!HasKey(key)) return;
    try {
        // The callback runs inside the try, so a well-formed record of the wrong shape is treated
        // like broken text.
        read(nlohmann::ordered_json::parse(GetString(key), engine::kLimitNesting));
    } catch (const std::exception& failure) {
        LogMgr::Ins().LogError(fmt::format("the stored record {} is damaged and was moved to {}: {}", key,
                                           SetAside(key), failure.what()));
    }
}

void PlayerPrefsHelper::WriteJson(std::string_view key,
                                  const std::function<void(nlohmann::ordered_json&)>& write) {
    nlohmann::ordered_json json;
    write(json);
    // The store is touched last: if the callback or dump throws, the earlier record stays.
    SaveString(key, json.dump());
}
