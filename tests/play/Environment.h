// Lets a run by hand make a test longer, or give it another seed.
#pragma once

#include <cstdlib>
#include <string>

inline int FromEnvironment(const char* variable, int otherwise) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : otherwise;
}
