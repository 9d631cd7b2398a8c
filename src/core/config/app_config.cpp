/*
 * Turns the configuration JSON into typed values plus flags for the blocks that were present, and
 * picks the server that the configuration names.
 */
#include "core/config/app_config.h"

#include <nlohmann/json.hpp>

#include "core/config/e_server_target.h"
#include "platform/json/json_reader.h"

platform::Result<AppConfigRead> AppConfig::Parse(std::string_view text) {
  AppConfigRead result;
  AppConfig config;
  // The typed read comes first, so its error is the one the caller sees for malformed text.
  if (auto read = msg::ReadJson(text, config); !read) return platform::Fail(read.error());
  // The reader has judged the text; presence of the members is all that is asked of it here.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // Parsing with exceptions off yields a discarded value on failure, which is not an object and
  // ends here too.
  if (!j.is_object()) return platform::Fail("the document is not an object");
  result.hasCdnCheck = j.contains("cdn_check") && j["cdn_check"].is_object();
  result.hasVersionCheck = j.contains("version_check") && j["version_check"].is_object();
  if (result.hasVersionCheck) {
    const auto& list = j["version_check"].find("white_list");
    // Tells an empty list from an absent one: "white_list": [] gives true, a missing or non-array
    // member false.
    config.version_check.has_white_list = list != j["version_check"].end() && list->is_array();
  }
  result.config = std::move(config);
  return result;
}

AppConfig::ServerChoice AppConfig::SelectServer() const {
  using T = eServerTarget;
  const ServerInfo& s = server_info;
  auto choice = [](T target, const std::string& address) {
    return ServerChoice{static_cast<int32_t>(target), address};
  };
  if (s.server == "use_local_server") return choice(T::Local, s.local_server_address);
  if (s.server == "use_qa_server") return choice(T::QA, s.qa_server_address);
  if (s.server == "use_real_server") return choice(T::Live, s.server_address);
  if (s.server == "use_test_server") return choice(T::Dev, s.test_server_address);
  if (s.server == "use_temp_server") return choice(T::Temp, s.temp_server_address);
  if (s.server == "use_pc_server") return choice(T::PC, s.pc_server_address);
  if (s.server == "use_pc_qa_server") return choice(T::PCQA, s.pc_qa_server_address);
  // An empty or unknown name falls back to the live server, the same choice as "use_real_server".
  return choice(T::Live, s.server_address);
}
