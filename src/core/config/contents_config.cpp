/*
 * Parses the contents configuration and builds the address it is stored under for a server target.
 */
#include "core/config/contents_config.h"

#include "net/messages/json_reader.h"
#include "net/pelko_network.h"

std::optional<ContentsConfig> ContentsConfig::Parse(std::string_view text, std::string* error) {
  ContentsConfig config;
  if (!msg::ReadJson(text, config, error)) return std::nullopt;
  return config;
}

std::string ContentsConfig::Address(const std::string& storageBase, int32_t target) {
  using T = PelkoNetwork::Transaction::eTarget;
  std::string suffix;
  // Local shares the QA file, and Live has no suffix. A target without a case gets its number, so
  // n gives "_n".
  switch (static_cast<T>(target)) {
    case T::Live:
      suffix = "";
      break;
    case T::Local:
    case T::QA:
      suffix = "_qa";
      break;
    case T::Dev:
      suffix = "_dev";
      break;
    case T::Temp:
      suffix = "_temp";
      break;
    case T::PC:
      suffix = "_pc";
      break;
    case T::PCQA:
      suffix = "_pcqa";
      break;
    default:
      suffix = "_" + std::to_string(target);
      break;
  }
  // No separator is added, so storageBase must end with a slash.
  return storageBase + "lumen_deck/contents_config/contents_config" + suffix + ".json";
}
