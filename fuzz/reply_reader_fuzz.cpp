// Reading arbitrary reply bodies into the reply types: never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/messages/account_messages.h"
#include "net/messages/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  {
    Login_Ack a;
    msg::ReadJson(text, a);
  }
  {
    Default_With_EXP_Ack a;
    msg::ReadJson(text, a);
  }
  {
    SocialGetToken_Ack a;
    msg::ReadJson(text, a);
  }
  {
    ArdeoAI_Image_URLStructure a;
    msg::ReadJson(text, a);
    msg::WriteJson(a);
  }
  msg::ReadFlatMap(text);
  return 0;
}
