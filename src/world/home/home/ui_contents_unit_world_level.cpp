/*
 * Builds and fills a row of the world level popup. BuildTemplate creates the objects and stores
 * their widgets in the row's fields, BuildUnder hangs such a tree under a parent, and
 * InitContentUnit then writes a level's data into it. The member texts can be left out, so the
 * filling code checks its widgets for null.
 */
#include "world/home/home/ui_contents_unit_world_level.h"

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{900, 120};
constexpr Vector2 kLevelImageSize{96, 96};
constexpr Vector2 kTextSize{260, 60};
constexpr Vector2 kLevelImagePlace{-370, 0};
constexpr Vector2 kLevelTextPlace{-170, 0};
constexpr Vector2 kPayChapterPlace{60, 0};
constexpr Vector2 kMemberTitlePlace{250, 20};
constexpr Vector2 kMemberCountPlace{250, -20};

platform::Text* Label(const char* name, GameObject* parent, Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = kTextSize;
  return go->AddComponent<platform::Text>();
}

}  // namespace

// Can be called again on the same row, as it overwrites the texts and the sprite. Level 3 asks for
// the sprite "world_lv3"; without iGameUI the picture keeps what it had.
void UI_ContentsUnit_WorldLevel::InitContentUnit(const WorldUserLevelInfoStructure& data, IGameUI* iGameUI) {
  if (textLevel) textLevel->text = TxtMgr::Get("Level_Lv_Lower", data.lv);
  if (textMaxMemberCnt) textMaxMemberCnt->text = TxtMgr::Get("MemberCount", data.membercnt);
  if (imgLevel && iGameUI) imgLevel->sprite = iGameUI->GetSprite(platform::text::Format("world_lv{0}", data.lv));
}

// The title does not depend on the level, so it is set here and not with the data.
void UI_ContentsUnit_WorldLevel::Awake() {
  if (textMaxMemberTitle) textMaxMemberTitle->text = TxtMgr::Get("WorldMember_Amount");
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_WorldLevel::BuildTemplate(bool withMemberTexts) {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_WorldLevel>();
  GameObject* image = GameObject::Create("ImgLevel", root.get());
  image->transform().anchoredPosition = kLevelImagePlace;
  image->transform().sizeDelta = kLevelImageSize;
  row->imgLevel = image->AddComponent<platform::Image>();
  row->imgLevel->raycastTarget = false;
  row->textLevel = Label("TextLevel", root.get(), kLevelTextPlace);
  row->textPayChapter = Label("TextPayChapter", root.get(), kPayChapterPlace);
  // Without these two the fields stay null, which Awake and InitContentUnit allow for.
  if (withMemberTexts) {
    row->textMaxMemberTitle = Label("TextMaxMemberTitle", root.get(), kMemberTitlePlace);
    row->textMaxMemberCnt = Label("TextMaxMemberCnt", root.get(), kMemberCountPlace);
  }
  return root;
}

UI_ContentsUnit_WorldLevel* UI_ContentsUnit_WorldLevel::BuildUnder(platform::GameObject* parent, std::string name,
                                                                   bool withMemberTexts) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate(withMemberTexts);
  tree->SetName(std::move(name));
  // Adopt passes the tree to the parent, so the returned pointer is not the caller's to delete.
  return parent->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_WorldLevel>();
}

}  // namespace UI
