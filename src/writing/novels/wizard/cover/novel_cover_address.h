#pragma once

#include <string_view>

// Whether a cover's address is one of the offered illustrations rather than the writer's own picture: the
// offered ones lie under "illust/", in any letter case.
bool IsOfferedCoverAddress(std::string_view address);
