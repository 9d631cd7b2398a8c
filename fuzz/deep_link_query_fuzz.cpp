// Reading arbitrary bytes as the link that opened the app: its address split, its query read, its content target
// taken from the data pair. Never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/host/deep_link_query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const DeepLinkQuery::Address address = DeepLinkQuery::Split(url);
  const auto pairs = DeepLinkQuery::Parse(address.query);
  if (auto target = pairs.find(DeepLinkQuery::kDataKey); target != pairs.end())
    (void)DeepLinkQuery::Target(target->second);
  // The data text as it may also come on its own.
  (void)DeepLinkQuery::Target(url);
  (void)DeepLinkQuery::Unescape(url);
  return 0;
}
