// The name of a type as the source writes it, namespaces included.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string FullTypeName(const std::type_info& type);

}  // namespace engine
