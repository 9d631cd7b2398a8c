#include "home/ui_contents_unit_user.h"

#include "app/views/build_view_under.h"

namespace UI {

void UI_ContentsUnit_User::Awake() {}
void UI_ContentsUnit_User::OnEnable() {}
void UI_ContentsUnit_User::OnDisable() {}
void UI_ContentsUnit_User::OnDestroy() {}
void UI_ContentsUnit_User::Initialize(IGameUI* ui) { iGameUI = ui; }
void UI_ContentsUnit_User::SetData(const Home_PopularUserStructure& /*data*/) {}
void UI_ContentsUnit_User::LoadImage() {}
void UI_ContentsUnit_User::ReturnPoolUnit() {}
void UI_ContentsUnit_User::ReqStoryList() {}
void UI_ContentsUnit_User::SetStoryData(const std::vector<StorySimpleStructure>& /*datas*/) {}
void UI_ContentsUnit_User::ResetUnit() {}
void UI_ContentsUnit_User::OnClickUserInfo() {}
void UI_ContentsUnit_User::OnClickStory(int /*book_key*/, const std::string& /*book_nm*/) {}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_User::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_ContentsUnit_User>();
  return root;
}

UI_ContentsUnit_User* UI_ContentsUnit_User::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildViewUnder<UI_ContentsUnit_User>(parent, std::move(name));
}

}  // namespace UI
