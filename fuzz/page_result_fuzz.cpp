// Reading arbitrary bytes as what a sign-in, identity-check or payment page hands back: first as the text its
// command makes of the page's message, then as the record the app reads from it. Never a crash, whatever the
// bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/host/e_web_command.h"
#include "net/messages/account_messages.h"
#include "net/messages/default_ack.h"
#include "platform/json/json_reader.h"
#include "services/webview/web_view_controller.h"

namespace {

template <class T>
int ReadResult(EWebCommand cmd, const std::string& message) {
  const std::optional<std::string> result = WebViewController::ParseResult(cmd, message);
  T record;
  if (result && msg::ReadJson(*result, record)) msg::WriteJson(record);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the page, so that each input costs one reading.
  const std::string message(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      return ReadResult<WebSocialLogin_Ack>(EWebCommand::SocialLogin, message);
    case 1:
      return ReadResult<WebSocialLogin_Ack>(EWebCommand::SocialLogin_With_Custom_UA, message);
    case 2:
      return ReadResult<WebSocialLogin_Ack>(EWebCommand::SocialLogin_Kakao, message);
    case 3:
      return ReadResult<WebSocialLogin_Ack>(EWebCommand::SocialLogin_Naver, message);
    case 4:
      return ReadResult<Common_Ack>(EWebCommand::PassAuth, message);
    default:
      // The payment page's answer is read by its command alone.
      (void)WebViewController::ParseResult(EWebCommand::TossPurchase, message);
      return 0;
  }
}
