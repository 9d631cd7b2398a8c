#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The catalogue key a bought item's property record names; nothing when the text is not such a record.
std::optional<int32_t> ReadBuyItemPropertyKey(const std::string& property);
