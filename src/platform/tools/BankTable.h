// The names of the banks, by the codes that the bank-card information service answers.
#pragma once

#include <optional>
#include <span>
#include <string_view>

struct Bank {
    std::string_view code;
    // The code again where the registered name is not known for certain.
    std::string_view name;
};

std::span<const Bank> AllBanks();
std::optional<std::string_view> FindBankName(std::string_view code);
