#pragma once

#include <vector>

#include "backend/api/api_support.h"

namespace backend {

// The sample worlds of the sample world tags, in list order: tags of 0, 29, 30 and 31 worlds, so that the
// tag lists show an empty tag, a short page, an exact page and a page more. Built from the sample's titles.
std::vector<api::Json> SampleTaggedWorlds(int tagKey);

}  // namespace backend
