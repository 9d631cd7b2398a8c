// Reading arbitrary bytes as a bundle manifest: never a crash, and a manifest that reads writes back to the
// same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/assets/asset_bundle_manifest.h"

using platform::AssetBundleManifest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Result<AssetBundleManifest> manifest =
      AssetBundleManifest::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!manifest) {
    if (manifest.error().empty()) abort();
    return 0;
  }
  platform::Result<AssetBundleManifest> again = AssetBundleManifest::Parse(manifest->Serialize());
  if (!again || again->entries().size() != manifest->entries().size()) abort();
  for (size_t i = 0; i < manifest->entries().size(); ++i) {
    const AssetBundleManifest::Entry& a = manifest->entries()[i];
    const AssetBundleManifest::Entry& b = again->entries()[i];
    if (a.name != b.name || !(a.hash == b.hash)) abort();
  }
  return 0;
}
