// Deep copies of values, and the text between two markers.
#pragma once

#include <memory>
#include <vector>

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
};
