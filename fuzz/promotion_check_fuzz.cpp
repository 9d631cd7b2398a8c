// Reading arbitrary bytes as the promotion check preference: never a crash, and a list that reads writes back to
// text that reads as the same list and writes the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/host/promotion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto list = PromotionCheck::ReadList(text);
  if (!list.ok()) return 0;
  const std::string first = PromotionCheck::WriteList(*list);
  auto again = PromotionCheck::ReadList(first);
  if (!again.ok() || again->size() != list->size()) std::abort();
  for (size_t i = 0; i < list->size(); ++i)
    if ((*again)[i].key != (*list)[i].key || (*again)[i].day != (*list)[i].day) std::abort();
  if (PromotionCheck::WriteList(*again) != first) std::abort();
  return 0;
}
