// Reading arbitrary bytes as a text posted through a web view's bridge: the origin the browser names for its
// document, judged against the backend's and the opened address's, and the text read as the result of the
// command the view was opened for. Never a crash, whatever the bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/host/e_web_command.h"
#include "fuzz/quiet_log.h"
#include "net/pelko_network.h"
#include "platform/webview/web_view_message_origin.h"
#include "services/webview/web_message_gate.h"
#include "services/webview/web_view_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog();
  FuzzedDataProvider input(data, size);
  PelkoNetwork::Transaction::SERVER_ADDRESS = input.ConsumeRandomLengthString(64);
  const std::string opened = input.ConsumeRandomLengthString(64);
  const std::string from = input.ConsumeRandomLengthString(64);
  const bool mainFrame = input.ConsumeBool();
  const auto cmd = static_cast<EWebCommand>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(EWebCommand::Empty)));
  const std::string message = input.ConsumeRemainingBytesAsString();

  WebMessageGate gate;
  gate.Reset();
  gate.Opened(opened);
  gate.PageStarted();
  const platform::WebViewMessageOrigin origin = platform::WebViewMessageOrigin::FromUrl(from, mainFrame);
  (void)origin.Serialized();
  (void)gate.Admits(origin);
  (void)WebViewController::ParseResult(cmd, message);
  return 0;
}
