// Reading arbitrary bytes as a bundle: never a crash, and a bundle that loads writes back to the same assets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/assets/asset_bundle.h"

using platform::AssetBundle;
using platform::AssetBundleWriter;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto read = AssetBundle::FromBytes("fuzz", std::string(reinterpret_cast<const char*>(data), size));
  if (!read) {
    if (read.error().empty()) abort();  // a refusal always says why
    return 0;
  }
  std::unique_ptr<AssetBundle> bundle = std::move(read).value();
  // Entries are read when asked for: a damaged one fails its read, with a reason, and is left out below.
  AssetBundleWriter writer;
  std::vector<std::string> readable;
  for (const std::string& name : bundle->GetAllAssetNames()) {
    std::optional<platform::AssetKind> kind = bundle->KindOf(name);
    if (!kind) abort();
    platform::Result<std::string> bytes = bundle->ReadAsset(name);
    if (!bytes) {
      if (bytes.error().empty() || bundle->LoadBytes(name).has_value()) abort();
      continue;
    }
    writer.Add(name, *kind, *bytes);
    readable.push_back(name);
  }
  platform::Result<std::string> rewritten = writer.Finish();
  if (!rewritten) abort();
  auto reread = AssetBundle::FromBytes("again", *rewritten);
  if (!reread) abort();
  std::unique_ptr<AssetBundle> again = std::move(reread).value();
  if (again->GetAllAssetNames() != readable) abort();
  for (const std::string& name : readable)
    if (again->KindOf(name) != bundle->KindOf(name) || again->LoadBytes(name) != bundle->LoadBytes(name)) abort();
  bundle->Unload(true);
  if (bundle->LoadBytes("fuzz").has_value()) abort();
  return 0;
}
