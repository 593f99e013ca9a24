// The names of the groups in which resources are cached and released.
#pragma once

struct ResTagConstants {
    static constexpr auto GLOBAL = "Global";
    static constexpr auto LOGIN = "Login";
    static constexpr auto LOADING = "Loading";
    static constexpr auto HALL = "HALL";
};
