// Reading arbitrary bytes as a world home page's position_info: never a crash, and whatever reads as a page
// writes back to text that reads as the same page and writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/messages/widget_page_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int skipped = 0;
  auto page = WidgetPageSaveData::Read(text, &skipped);
  if (!page.ok()) return 0;
  const std::string first = page->Write();
  auto again = WidgetPageSaveData::Read(first, &skipped);
  if (!again.ok() || skipped != 0 || again->widgets.size() != page->widgets.size()) std::abort();
  for (size_t i = 0; i < page->widgets.size(); ++i)
    if (!(again->widgets[i] == page->widgets[i])) std::abort();
  if (again->Write() != first) std::abort();
  return 0;
}
