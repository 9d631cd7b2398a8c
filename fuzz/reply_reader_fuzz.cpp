// Reading arbitrary reply bodies into every reply type: never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/http_connector_book.h"
#include "net/http_connector_home.h"
#include "net/http_connector_reading.h"
#include "net/http_connector_service.h"
#include "net/http_connector_shop.h"
#include "net/http_connector_world.h"
#include "net/http_connector_worldmanage.h"
#include "net/messages/account_messages.h"
#include "net/messages/mypage_messages.h"
#include "platform/json/json_reader.h"

namespace {

template <class T>
void Read(std::string_view text) {
  T record;
  if (msg::ReadJson(text, record)) msg::WriteJson(record);
}

}  // namespace

// Each endpoint group lists its reply and record types as READ(Type) lines.
#define READ(T) Read<T>(text);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  READ(Login_Ack)
  READ(Default_With_EXP_Ack)
  READ(SocialGetToken_Ack)
  READ(ArdeoAI_Image_URLStructure)
  READ(MyBookList_Ack)
  READ(MyUserInfo_Ack)
#include "fuzz/book_replies.inc"
#include "fuzz/home_replies.inc"
#include "fuzz/reading_replies.inc"
#include "fuzz/service_replies.inc"
#include "fuzz/shop_replies.inc"
#include "fuzz/world_replies.inc"
#include "fuzz/worldmanage_replies.inc"
  (void)msg::ReadFlatMap(text);
  return 0;
}
