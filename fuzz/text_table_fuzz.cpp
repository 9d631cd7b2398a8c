// Reading arbitrary bytes as a text table, then using what was read: never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/texts/korean_josa.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Debug::Capture quiet;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TxtMgr::Clear();
  TxtMgr::AddFromBytes("fuzz", bytes);
  // The same bytes as a key and as a text with particles and placeholders.
  TxtMgr::Get(bytes);
  TxtMgr::Get(bytes, 1, std::string("이름"));
  KoreanJosa::Replace(bytes);
  TxtMgr::SetTable({{"fuzz_text", std::string(bytes)}});
  KoreanJosa::Replace(TxtMgr::Get("Fuzz_Text", 12345, 0.5));
  TxtMgr::Clear();
  return 0;
}
