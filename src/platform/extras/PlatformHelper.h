// A component that lasts the whole run, for platform code that needs one to host its routines.
#pragma once

#include "util/SingletonComponent.h"

namespace Vorn::Utilities {

class PlatformHelper : public SingletonComponent<PlatformHelper> {};

}  // namespace Vorn::Utilities
