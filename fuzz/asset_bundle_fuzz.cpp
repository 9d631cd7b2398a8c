// Reading arbitrary bytes as a bundle: never a crash, and a bundle that loads writes back to the same assets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/assets/asset_bundle.h"

using platform::AssetBundle;
using platform::AssetBundleWriter;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::unique_ptr<AssetBundle> bundle =
      AssetBundle::FromBytes("fuzz", std::string(reinterpret_cast<const char*>(data), size), &error);
  if (!bundle) {
    if (error.empty()) abort();  // a refusal always says why
    return 0;
  }
  AssetBundleWriter writer;
  for (const std::string& name : bundle->GetAllAssetNames()) {
    std::optional<platform::AssetKind> kind = bundle->KindOf(name);
    std::optional<std::string> bytes = bundle->LoadBytes(name);
    if (!kind || !bytes) abort();
    writer.Add(name, *kind, *bytes);
  }
  std::optional<std::string> rewritten = writer.Finish(&error);
  if (!rewritten) abort();
  std::unique_ptr<AssetBundle> again = AssetBundle::FromBytes("again", *rewritten, &error);
  if (!again || again->GetAllAssetNames() != bundle->GetAllAssetNames()) abort();
  for (const std::string& name : bundle->GetAllAssetNames())
    if (again->KindOf(name) != bundle->KindOf(name) || again->LoadBytes(name) != bundle->LoadBytes(name)) abort();
  bundle->Unload(true);
  if (bundle->LoadBytes("fuzz").has_value()) abort();
  return 0;
}
