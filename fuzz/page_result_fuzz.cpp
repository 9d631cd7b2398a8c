// Reading arbitrary bytes as what a sign-in, identity-check or payment page hands back: first as the text its
// command makes of the page's message, then as the record the app reads from it. Never a crash, whatever the
// bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/host/e_web_command.h"
#include "core/webview/web_view_controller.h"
#include "net/messages/account_messages.h"
#include "net/messages/default_ack.h"
#include "platform/json/json_reader.h"

namespace {

template <class T>
void ReadResult(EWebCommand cmd, const std::string& message) {
  const std::optional<std::string> result = WebViewController::ParseResult(cmd, message);
  T record;
  if (result && msg::ReadJson(*result, record)) msg::WriteJson(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string message(reinterpret_cast<const char*>(data), size);
  for (EWebCommand cmd : {EWebCommand::SocialLogin, EWebCommand::SocialLogin_With_Custom_UA,
                          EWebCommand::SocialLogin_Kakao, EWebCommand::SocialLogin_Naver})
    ReadResult<WebSocialLogin_Ack>(cmd, message);
  ReadResult<Common_Ack>(EWebCommand::PassAuth, message);
  // The payment page's answer is read by its command alone.
  (void)WebViewController::ParseResult(EWebCommand::TossPurchase, message);
  return 0;
}
