#pragma once

#include <optional>
#include <string>

#include "platform/image/texture.h"

namespace platform {

// Encodes a texture's pixels; nothing when the texture's size and pixels do not agree.
std::optional<std::string> EncodeToPNG(const Texture& texture);
std::optional<std::string> EncodeToJPG(const Texture& texture, int quality = 75);

}  // namespace platform
