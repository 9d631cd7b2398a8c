#include "platform/scene/layout_group.h"

namespace platform {

void VerticalLayoutGroup::SetLayout() {}
void HorizontalLayoutGroup::SetLayout() {}

}  // namespace platform
