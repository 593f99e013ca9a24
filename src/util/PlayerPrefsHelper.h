// Typed access to the preference store. Booleans are kept as 1 or 0, and objects as their JSON text.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class PlayerPrefsHelper {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SaveString(std::string_view key, std::string value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SaveInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SaveFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SaveBool(std::string_view key, bool value);

    // These two convert through nlohmann::ordered_json, and their caller includes <nlohmann/json.hpp>.
    // A record that cannot be read as a T is logged and moved to the key + ".damaged", and reads as absent.
    template <class T>
    static T GetObj(std::string_view key, T defultObj) {
        ReadJson(key, [&](const auto& json) { defultObj = json.template get<T>(); });
        return defultObj;
    }
    template <class T>
    static void SaveObj(std::string_view key, const T& obj) {
        WriteJson(key, [&](auto& json) { json = obj; });
    }

private:
    static void ReadJson(std::string_view key,
                         const std::function<void(const nlohmann::ordered_json&)>& read);
    static void WriteJson(std::string_view key, const std::function<void(nlohmann::ordered_json&)>& write);
};
