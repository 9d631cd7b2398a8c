// Stands in for the content builder's output when the build has no content builder: no embedded data assets.
#include "content/assets/embedded_assets.h"

namespace embedded_assets {
const Item kItems[1] = {{"", "", nullptr, 0}};
const unsigned long kCount = 0;
}  // namespace embedded_assets
