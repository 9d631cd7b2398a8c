/*
 * Turns the configuration JSON into a record and picks the backend from it. Parse also reports
 * which required members were present, and SelectServer pairs the configured word with a target
 * and its address.
 */
#include "content/config/app_config.h"

#include "content/config/e_server_target.h"
#include "platform/json/json_reader.h"

platform::Result<AppConfigRead> AppConfig::Parse(std::string_view text) {
  AppConfigRead result;
  if (auto read = msg::ReadJson(text, result.config); !read) return platform::Fail(read.error());
  result.hasCdnCheck = result.config.has_cdn_check;
  result.hasVersionCheck = result.config.has_version_check;
  return result;
}

AppConfig::ServerChoice AppConfig::SelectServer() const {
  using T = eServerTarget;
  const ServerInfo& s = server_info;
  auto choice = [](T target, const std::string& address) {
    return ServerChoice{static_cast<int32_t>(target), address};
  };
  // The words are matched exactly, case included: "use_qa_server" gives QA with qa_server_address.
  if (s.server == "use_local_server") return choice(T::Local, s.local_server_address);
  if (s.server == "use_qa_server") return choice(T::QA, s.qa_server_address);
  if (s.server == "use_real_server") return choice(T::Live, s.server_address);
  if (s.server == "use_test_server") return choice(T::Dev, s.test_server_address);
  if (s.server == "use_temp_server") return choice(T::Temp, s.temp_server_address);
  if (s.server == "use_pc_server") return choice(T::PC, s.pc_server_address);
  if (s.server == "use_pc_qa_server") return choice(T::PCQA, s.pc_qa_server_address);
  // An empty or unknown word ends here, with the same result as "use_real_server".
  return choice(T::Live, s.server_address);
}
