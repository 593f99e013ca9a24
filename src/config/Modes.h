// The scenes, contexts and modes that the application can be in. Servers and hosts see their numbers.
#pragma once

// 3 to 13 are reserved for the scenes of card games.
enum class ScenesOption { Null = 0, Login = 1, Hall = 2, Loading = 100 };

// 5 to 13 are reserved for the contexts of card games.
enum class EnvContext { none = 0, SPLASH = 1, LOADING = 2, LOGIN = 3, HALL = 4, BATTLE = 14 };

// Which game-configuration servers are used.
enum class GameType { Debug = 0, Regular = 1 };

// Content packs, or the built-in resources.
enum class ResLoadType { AssetBundle = 0, Resource = 1 };

enum class MsgTypeClient2Server { Ptotobuf = 0, Jason = 1 };

// 3 to 13 are reserved for card-game servers, and 14 for customer service.
enum class SvrType { Null = 0, Login = 1, Hall = 2 };

namespace Qv::Kernal {

enum class NetType { none = 0, Login = 1, Battle = 2 };

}  // namespace Qv::Kernal
