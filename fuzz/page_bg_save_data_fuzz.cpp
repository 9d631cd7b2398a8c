// Reading arbitrary bytes as a world's background property and as a page's background address: never a crash;
// a property that reads writes back to text that reads as the same settings, and an address that names a picture
// or a catalogue row writes back to text that reads as the same address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/messages/page_bg_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto settings = PageBgSaveData::Read(text); settings.ok()) {
    const std::string first = settings->Write();
    auto again = PageBgSaveData::Read(first);
    if (!again.ok() || !(*again == *settings) || again->Write() != first) std::abort();
  }
  const PageBgSaveData::Address address = PageBgSaveData::ReadAddress(text);
  // A blank picture path is written as the row, so only a path with something in it or none at all comes back.
  if (address.url.empty() || address.url.find_first_not_of(" \t\r\n") != std::string::npos) {
    const PageBgSaveData::Address again =
        PageBgSaveData::ReadAddress(PageBgSaveData::WriteAddress(address.url, address.tableKey));
    if (again.url != address.url || again.tableKey != address.tableKey) std::abort();
  }
  return 0;
}
