/*
 * Lets the family's card fill itself first, then adjusts it by original_type: kind 1 alone shows
 * the mark and gets the narrower title. SetUserCount replaces the family's count text, and
 * BuildTemplate adds the mark after BuildParts, since its place is derived from the title's.
 */
#include "kit/world/ui_contents_unit_world_story_original.h"

#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"

namespace UI {

namespace {
constexpr platform::Vector2 kCardSize{300, 460};
constexpr platform::Vector2 kMarkSize{40, 40};
}  // namespace

void UI_ContentsUnit_World_StoryOriginal::SetData(const WorldViewStructure& data) {
  UI_ContentsUnit_World_Original::SetData(data);
  const bool original = data.original_type == 1;
  if (objOriginalMark) objOriginalMark->SetActive(original);
  if (textTitle) {
    // A reference into the transform: the width changes in place and the height stays.
    platform::Vector2& size = textTitle->transform().sizeDelta;
    size.x = original ? kTitleWidthWithMark : kTitleWidth;
  }
}

void UI_ContentsUnit_World_StoryOriginal::SetUserCount(bool, int count, int) {
  if (textUserCount) textUserCount->text = ETCExtension::ToOriginalMemberCount(count);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_StoryOriginal::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* view = root->AddComponent<UI_ContentsUnit_World_StoryOriginal>();
  BuildParts(*root, *view, kCardSize);
  const platform::Vector2 titleAt = view->textTitle->transform().anchoredPosition;
  // The mark's centre lies 230 / 2 + 40 / 2 = 135 right of the title's, just past the narrowed
  // text.
  view->objOriginalMark = parts::Place("ObjOriginalMark", root.get(),
                                       {titleAt.x + kTitleWidthWithMark / 2 + kMarkSize.x / 2, titleAt.y}, kMarkSize);
  view->objOriginalMark->SetActive(false);
  return root;
}

}  // namespace UI
