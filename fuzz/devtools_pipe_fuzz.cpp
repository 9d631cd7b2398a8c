// Reading arbitrary bytes as what a browser writes on its DevTools pipe: the client splits them into messages at
// NUL bytes and reads each as a reply to one of its two waiting commands or as an event. Never a crash, and the
// end of the pipe always closes the client.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/devtools_client.h"

namespace {

// The end of the pipe closes the client within a few frames; one still open after this long hangs.
constexpr auto kCloseWait = std::chrono::seconds(10);

platform::Runtime& MainThread() {
  static platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  return runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Runtime& runtime = MainThread();
  int commands[2], answers[2];
  if (pipe(commands) != 0) return 0;
  if (pipe(answers) != 0) {
    close(commands[0]);
    close(commands[1]);
    return 0;
  }
  auto client = std::make_unique<platform::DevToolsClient>(commands[1], answers[0]);
  client->Listen("s1", [](const platform::DevToolsEvent&) {}, {});
  client->Send("", "Browser.getVersion", {}, [](const platform::DevToolsReply&) {});
  client->Send("s1", "Page.navigate", {{"url", "about:blank"}}, [](const platform::DevToolsReply&) {});
  // The client's thread reads while this one writes, so a long input cannot fill the pipe for good.
  for (size_t written = 0; written < size;) {
    const ssize_t n = write(answers[1], data + written, size - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  close(answers[1]);
  const auto end = std::chrono::steady_clock::now() + kCloseWait;
  while (!client->closed()) {
    if (std::chrono::steady_clock::now() > end) std::abort();
    runtime.Tick();
    // A spinning main thread would keep the client's thread, which it waits for, off the processor.
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  close(commands[0]);
  client.reset();
  return 0;
}
