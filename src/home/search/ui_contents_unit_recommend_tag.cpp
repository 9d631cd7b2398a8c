/*
 * Shows one tag as a button and hands that tag to a callback when tapped. BuildTemplate makes the
 * node and its parts, and InitContentsUnit then fills the view or hides it, as often as needed.
 */
#include "home/search/ui_contents_unit_recommend_tag.h"

#include "app/views/template_parts.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{300, 90};
}  // namespace

void UI_ContentsUnit_Recommend_Tag::Awake() {
  Base::Awake();
  if (btnTag)
    btnTag->onClick().Subscribe(lifetime(), [this] {
      if (data && onClick_) onClick_(*data);
    });
}

void UI_ContentsUnit_Recommend_Tag::InitContentsUnit(const WorldTagRecommendStructure* tag,
                                                     std::function<void(const WorldTagRecommendStructure&)> onClick) {
  // Dropping the old tag along with hiding matters: the click handler tests data, so an emptied
  // view can never hand on its previous tag.
  if (!tag) {
    data.reset();
    gameObject().SetActive(false);
    return;
  }
  // Copied, so the caller's record need not outlive this call.
  data = *tag;
  onClick_ = std::move(onClick);
  if (textTagName) textTagName->text = "# " + tag->tag_nm;
  gameObject().SetActive(true);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Recommend_Tag::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_Recommend_Tag>();
  view->btnTag = root->AddComponent<platform::Button>();
  view->textTagName = parts::Label("TxtTagName", root.get());
  view->textTagName->transform().sizeDelta = kSize;
  return root;
}

}  // namespace UI
