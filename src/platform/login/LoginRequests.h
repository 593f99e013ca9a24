// The signed requests with which a player logs in to the login server. Like every request, they throw until
// the TCP client has been told to connect.
#pragma once

#include <cstdint>
#include <string>

namespace LoginRequests {

void SendUserLogin(int64_t playerId, const std::string& password);
// The request also describes the device, the referral on the clipboard and a random guest's avatar, in case
// the number is new to the server.
void SendMobileLogin(const std::string& phone, int code);

// The spinner that waits for the answer, and toasts when none comes.
void ShowWaiting();

}  // namespace LoginRequests
