/*
 * Joins the name to `ROOT`, which the build has to define; an absolute name replaces it.
 */
#include "support/ProjectFile.h"

std::filesystem::path ProjectFile(const std::filesystem::path& name) { return ROOT / name; }
