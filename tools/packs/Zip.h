// Writes a zip archive in memory.
#pragma once

#include <map>
#include <string>

// Contents by name.
using FileSet = std::map<std::string, std::string>;

// The same files always give the same bytes, so that a pack that has not changed is not downloaded again.
std::string Zip(const FileSet& files);
