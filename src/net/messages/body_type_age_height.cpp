#include "net/messages/body_type_age_height.h"

#include <nlohmann/json.hpp>

std::optional<BodyTypeAgeHeight> BodyTypeAgeHeight::Read(std::string_view bodyType) {
  const nlohmann::json list = nlohmann::json::parse(bodyType, nullptr, false);
  if (list.is_discarded() || !list.is_array()) return std::nullopt;
  BodyTypeAgeHeight shown;
  if (list.size() < 2) return shown;
  auto valueOf = [&list](size_t i) {
    const nlohmann::json& entry = list[i];
    if (!entry.is_object()) return std::string();
    auto it = entry.find("value");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  shown.age = valueOf(0);
  shown.height = valueOf(1);
  return shown;
}
