// Reading arbitrary bytes as the app configuration, the contents configuration and the bundle list, then using
// what was read: never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/config/app_config.h"
#include "content/config/app_version.h"
#include "content/config/contents_config.h"
#include "platform/json/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto app = AppConfig::Parse(text)) {
    app->config.SelectServer();
    VersionNumber(app->config.version_check.aos_version);
  }
  if (auto contents = ContentsConfig::Parse(text)) ContentsConfig::Address("b/", contents->config.er_ai);
  (void)msg::ReadFlatMap(text);
  VersionNumber(text);
  return 0;
}
