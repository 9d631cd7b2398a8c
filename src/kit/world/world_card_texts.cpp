/*
 * Chooses the member-count text by isOriginalType; max is used only when that flag is false.
 */
#include "kit/world/world_card_texts.h"

#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"

namespace UI {

std::string WorldCardTexts::UserCount(bool isOriginalType, int count, int max) {
  return isOriginalType ? ETCExtension::ToOriginalMemberCount(count) : TxtMgr::Get("WorldInfo_MemberCount", count, max);
}

}  // namespace UI
