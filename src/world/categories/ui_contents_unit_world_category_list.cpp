#include "world/categories/ui_contents_unit_world_category_list.h"

#include "app/views/card_parts.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{960, 120};
constexpr platform::Vector2 kLineSize{600, 60};

}  // namespace

void UI_ContentsUnit_World_CategoryList::SetData(int index, const WorldCategoryDetailTopScrollData& data, IGameUI* iUI,
                                                 bool /*isInit*/) {
  if (iUI && !iGameUI) InitAfterCreation(iUI);
  Index = index;
  data_ = data;
  categoryName = data.categoryName;
  if (textTitle) textTitle->text = data.categoryName;
  if (textCount) textCount->text = std::to_string(data.totalCount);
  if (objEmpty) objEmpty->SetActive(data.totalCount == 0);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_CategoryList::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World_CategoryList>();
  view->textTitle = parts::SizedLabel("TextTitle", root.get(), {-150, 0}, kLineSize);
  view->textCount = parts::SizedLabel("TextCount", root.get(), {250, 0}, {100, 60});
  platform::Text* label = nullptr;
  view->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), {400, 0}, {120, 60}, label);
  view->objEmpty = parts::Place("ObjEmpty", root.get(), {0, -40}, kLineSize);
  return root;
}

}  // namespace UI
