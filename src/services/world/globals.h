#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/math.h"

enum class eWorldRole : int32_t;
struct ClientSettings;

namespace Common {

// Shared values of the whole client: where the backend's images live, the placeholder colour of pictures
// still loading, the text of a world role and the app verification key.
class Globals {
 public:
  static constexpr platform::Color IMG_LOADING_COLOR{239.f / 255.f, 239.f / 255.f, 239.f / 255.f, 1.f};

  // The base address of stored images: the settings' value until a sign-in names another.
  static const std::string& ImageUrl();
  static void SetImageUrl(std::string url);
  // Takes the initial image base from the settings file.
  static void ApplySettings(const ClientSettings& settings);

  // The address of an image the backend names by a relative path.
  static std::string GlobalImageUrl(std::string_view url);
  // The visible text of a world role; empty for not joined and for numbers that are no role.
  static std::string ToString(eWorldRole role);
  // The text the backend expects as proof that a request comes from this app.
  static const std::string& GetVerifyKey();
};

}  // namespace Common
