// Reading arbitrary bytes as a tapped notification's click action: the words between its dashes become the screen
// it reserves and that screen's keys. Never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/quiet_log.h"
#include "services/agents/firebase_agent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog();
  const std::string action(reinterpret_cast<const char*>(data), size);
  // Split as a notification's action is split: at every dash, empty words kept.
  std::vector<std::string> words;
  for (size_t start = 0;;) {
    const size_t dash = action.find('-', start);
    words.push_back(action.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  FirebaseAgent::Instance().SetNotificationState(words);
  return 0;
}
