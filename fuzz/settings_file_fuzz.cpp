// Reading arbitrary bytes as the settings file, both as the client reads it and as the backend does: settings or
// an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "backend/server/backend_settings.h"
#include "content/config/client_settings.h"
#include "fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile file("settings.json");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ofstream(file.path(), std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(size));
  (void)ClientSettings::Load(file.path());
  try {
    (void)backend::BackendSettings::Parse(text, "settings.json");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
