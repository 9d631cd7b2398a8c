#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/math.h"

// An HTML colour text of the tables: '#' and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA);
// alpha is opaque when left out. Nothing for any other text.
std::optional<platform::Color> ParseTableColor(std::string_view text);
