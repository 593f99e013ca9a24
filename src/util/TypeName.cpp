/*
 * Drops qualifiers ahead of the first '<', so `a::B<c::D>` becomes `B<c::D>`.
 */
#include "util/TypeName.h"

#include "engine/TypeName.h"

std::string TypeName(const std::type_info& type) {
    const std::string name = engine::FullTypeName(type);
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
