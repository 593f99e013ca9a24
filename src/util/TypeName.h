// The name of a type, for messages and for naming nodes.
#pragma once

#include <string>
#include <typeinfo>

// Without its namespace.
std::string TypeName(const std::type_info& type);
