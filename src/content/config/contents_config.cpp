/*
 * Turns the JSON text of the contents configuration into its record and builds the document's
 * storage address from a server target.
 */
#include "content/config/contents_config.h"

#include "content/config/e_server_target.h"
#include "platform/json/json_reader.h"

platform::Result<ContentsConfig> ContentsConfig::Parse(std::string_view text) {
  ContentsConfig config;
  // A failed read drops config, so no half-filled record reaches the caller.
  if (auto read = msg::ReadJson(text, config); !read) return platform::Fail(read.error());
  return config;
}

std::string ContentsConfig::Address(const std::string& storageBase, int32_t target) {
  using T = eServerTarget;
  std::string suffix;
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
      // A number outside the enum still gives an address: 9 leads to "contents_config_9.json".
      suffix = "_" + std::to_string(target);
      break;
  }
  return storageBase + "lumen_deck/contents_config/contents_config" + suffix + ".json";
}
