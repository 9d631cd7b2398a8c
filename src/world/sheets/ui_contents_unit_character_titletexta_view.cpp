/*
 * Fills a title label and a text label from a component's pairs, and builds the templates of both
 * labelled layouts from one shared builder. Set lets the base class take the component first and
 * then reads the result from data.
 */
#include "world/sheets/ui_contents_unit_character_titletexta_view.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_rebuilder.h"
#include "world/sheets/ui_contents_unit_character_titletextb_view.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{720, 240};
}  // namespace

void UI_ContentsUnit_Character_TitleTextA_View::Set(const WorldCharacterComponent& component,
                                                    const ManageWorldCategoryDetailStateParam& p,
                                                    std::shared_ptr<ActionStream> actions) {
  UI_ContentsUnit_View::Set(component, p, std::move(actions));
  if (!data.contentList.empty()) {
    if (txtContents) txtContents->text = ValueOrUnknown(0);
    if (txtTitle) txtTitle->text = ValueOrUnknown(1);
  } else if (txtTitle) {
    txtTitle->text = std::string(kUnknown);
  }
  // Runs after the texts are in place, so that the layout is worked out from their new sizes.
  platform::LayoutRebuilder::ForceUpdateCanvases();
}

void UI_ContentsUnit_Character_TitleTextA_View::Unset() {
  if (txtContents) txtContents->text.clear();
  if (txtTitle) txtTitle->text.clear();
}

template <class View>
std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextA_View::BuildLabelledTemplate(
    bool titleAbove) {
  auto root = std::make_unique<platform::GameObject>(std::string(View::kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<View>();
  // A quarter of the height is 60: with the title above, the labels sit at y 60 and -60. Otherwise
  // both stay at y 0 and the title moves to x -180, a quarter of the width to the left.
  const float row = kSize.y / 4;
  view->txtTitle = parts::Label("TxtTitle", root.get(), {0, titleAbove ? row : 0});
  view->txtContents = parts::Label("TxtContents", root.get(), {0, titleAbove ? -row : 0});
  if (!titleAbove) view->txtTitle->transform().anchoredPosition = {-kSize.x / 4, 0};
  return root;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextA_View::BuildTemplate() {
  return BuildLabelledTemplate<UI_ContentsUnit_Character_TitleTextA_View>(true);
}

// Defined here because the body of BuildLabelledTemplate is visible only in this source file.
std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextB_View::BuildTemplate() {
  return BuildLabelledTemplate<UI_ContentsUnit_Character_TitleTextB_View>(false);
}

}  // namespace UI
