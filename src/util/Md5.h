// The MD5 digest, which signs and checks what the servers exchange. It is no defence against a forger.
#pragma once

#include <string>
#include <string_view>

// The 16 raw bytes.
std::string Md5(std::string_view bytes);
