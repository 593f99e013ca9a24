// The notifications that ask for a request to the server, and those that tell of its answers.
#pragma once

struct SendNetNotificationConstants {
    static constexpr auto SEND_LOGIN_LOGIN = "SEND_LOGIN_LOGIN";
};

struct RecvNetNotificationConstants {
    static constexpr auto RECV_LOGIN_LOGIN_SUCCESS = "RECV_LOGIN_LOGIN_SUCCESS";
    static constexpr auto RECV_LOGIN_LOGIN_FAILED = "RECV_LOGIN_LOGIN_FAILED";
};

struct ConnectionNotificationConstants {
    static constexpr auto LOGIN_CONNECTED_SUCCESS = "LOGIN_CONNECTED_SUCCESS";
    static constexpr auto LOGIN_CONNECTED_TIMEOUT = "LOGIN_CONNECTED_TIMEOUT";
    static constexpr auto LOGIN_CONNECTED_FAILED = "LOGIN_CONNECTED_FAILED";
};

// The TCP client announces one more than the screens listen for.
struct NetNotificationConstants : ConnectionNotificationConstants {
    static constexpr auto LOGIN_DISCONNECTED = "LOGIN_DISCONNECTED";
};
