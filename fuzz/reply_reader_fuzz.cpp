// Reading arbitrary reply bodies into the reply types: never a crash, whatever the bytes. The first two bytes pick
// one type per input, so that each run costs one reading and a short run covers many inputs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/messages/account_messages.h"
#include "net/messages/book_editing_messages.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/main_list_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "net/messages/service_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/studio_messages.h"
#include "net/messages/support_messages.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/messages/world_manage_messages.h"
#include "net/messages/world_page_messages.h"
#include "net/messages/world_talk_messages.h"
#include "net/messages/world_widget_messages.h"
#include "net/messages/writer_income_messages.h"
#include "net/messages/writing_assistant_messages.h"
#include "platform/json/json_reader.h"

namespace {

using Reader = void (*)(std::string_view);

template <class T>
void Read(std::string_view text) {
  T record;
  if (msg::ReadJson(text, record)) msg::WriteJson(record);
}

void ReadFlat(std::string_view text) { (void)msg::ReadFlatMap(text); }

// Each endpoint group lists its reply and record types as READ(Type) lines.
#define READ(T) &Read<T>,
// clang-format off
constexpr Reader kReaders[] = {
  &ReadFlat,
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
// Last, so that the seeds of the lists above keep picking the types they were written for.
#include "fuzz/account_replies.inc"
};
// clang-format on
#undef READ
constexpr size_t kReaderCount = sizeof kReaders / sizeof kReaders[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t pick = (size_t{data[0]} << 8 | data[1]) % kReaderCount;
  kReaders[pick](std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  return 0;
}
