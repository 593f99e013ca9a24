// Finds a file of the checkout that the tests were built from.
#pragma once

#include <filesystem>

std::filesystem::path ProjectFile(const std::filesystem::path& name);
