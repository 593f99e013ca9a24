// Deep copies of values, and the text between two markers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TextMatch {
    std::string value;
    // In 16-bit units from the start of the text.
    int position = 0;

    bool operator==(const TextMatch&) const = default;
};

class CommonUtils {
public:
    // A copy that shares nothing with its source through any nesting of lists and shared pointers. Any other
    // kind is copied by its own copy constructor. The value must hold no cycle.
    template <class T>
    static T DeepCopy(const T& obj) {
        return obj;
    }
    template <class T>
    static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& obj) {
        return obj ? std::make_shared<T>(DeepCopy(*obj)) : nullptr;
    }
    template <class T>
    static std::vector<T> DeepCopy(const std::vector<T>& obj) {
        std::vector<T> copy;
        copy.reserve(obj.size());
        for (const T& item : obj) copy.push_back(DeepCopy(item));
        return copy;
    }

    template <class T>
    static T DeepCopy1(const T& obj) {
        return DeepCopy(obj);
    }
    template <class T>
    static std::vector<T> DeepCopyList(const std::vector<T>& list) {
        return DeepCopy(list);
    }

    // The shortest texts that follow `startstr` and end before `endstr`. Both markers are regular
    // expressions, and an invalid one throws std::invalid_argument.
    static std::vector<TextMatch> MidStrEx_Multi(std::string_view sourse, std::string_view startstr,
                                                 std::string_view endstr);
    // The first of them, or the empty text.
    static std::string MidStrEx_Single(std::string_view sourse, std::string_view startstr,
                                       std::string_view endstr);
};
