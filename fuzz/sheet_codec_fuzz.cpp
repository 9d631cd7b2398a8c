// Reading arbitrary bytes as a sheet's order record, contents, component record and save form (its component
// items and deleted keys): never a crash, and whatever reads writes back to text that reads the same and writes the
// same bytes again. The first byte chooses the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/quiet_log.h"
#include "world/sheets/sheet_codec.h"
#include "world/sheets/sheet_loader.h"
#include "world/sheets/sheet_order.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void Order(std::string_view text) {
  auto order = SheetOrder::Read(text);
  if (!order) return;
  const std::string first = order->Write();
  auto again = SheetOrder::Read(first);
  Check(again.ok() && again->Members().size() == order->Members().size() && again->Write() == first);
}

void Contents(std::string_view text) {
  auto pairs = SheetCodec::ReadContents(text);
  if (!pairs) return;
  const std::string first = SheetCodec::WriteContents(*pairs);
  auto again = SheetCodec::ReadContents(first);
  Check(again.ok() && SheetCodec::WriteContents(*again) == first);
  // The loader's reading of a component's content text agrees with the codec's.
  WorldCharacterComponent c;
  c.content = std::string(text);
  SheetLoader::ReadContents(c);
  Check(!c.contentsUnreadable && c.contentList.size() == pairs->size());
}

void Record(std::string_view text) {
  auto c = SheetCodec::ReadComponent(text);
  if (!c) return;
  const std::string first = SheetCodec::WriteComponent(*c);
  auto again = SheetCodec::ReadComponent(first);
  Check(again.ok() && SheetCodec::WriteComponent(*again) == first);
}

void SaveForm(std::string_view text) {
  // The components field, then after a line break the deleted keys.
  const size_t cut = text.find('\n');
  const std::string_view items = text.substr(0, cut);
  auto components = SheetCodec::DecodeItems(items);
  if (components) {
    std::string first;
    for (const WorldCharacterComponent& c : *components)
      first += (first.empty() ? "" : ",") + SheetCodec::EncodeItem(c);
    auto again = SheetCodec::DecodeItems(first);
    Check(again.ok() && again->size() == components->size());
    std::string second;
    for (const WorldCharacterComponent& c : *again) second += (second.empty() ? "" : ",") + SheetCodec::EncodeItem(c);
    Check(second == first);
  }
  if (cut == std::string_view::npos) return;
  auto keys = SheetCodec::ReadDeletedKeys(text.substr(cut + 1));
  if (!keys) return;
  const std::string written = SheetCodec::WriteDeletedKeys(*keys);
  auto again = SheetCodec::ReadDeletedKeys(written);
  Check(again.ok() && *again == *keys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      Order(text);
      break;
    case 1:
      Contents(text);
      break;
    case 2:
      Record(text);
      break;
    default:
      SaveForm(text);
      break;
  }
  return 0;
}
