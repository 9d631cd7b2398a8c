// Reading arbitrary bytes as a driver script, then playing what was read against a client that has nothing to
// show: never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tools/lumendeck/script_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::string error;
  if (!ScriptPlayer::Parse(text, lines, &error)) return 0;
  std::ostringstream out;
  ScriptPlayer player(std::move(lines), ScriptPlayer::Hooks{}, out);
  // A few simulated minutes are enough for every line to come due or fail.
  for (double now = 0; now < 600 && player.Step(now); now += 0.5) {
  }
  return 0;
}
