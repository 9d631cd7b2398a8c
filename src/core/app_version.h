#pragma once

#include <string_view>

// The version of this build of the app, as the store knows it.
inline constexpr std::string_view kAppVersion = "1.4.2";
