/*
 * Builds the edit-world hub as a detached object tree and fills it from a world's data. The
 * template gives the component plain pointers to its labels, buttons and tag row; InitContent
 * writes texts into them and stores the four edit actions; Awake connects the buttons to those
 * stored actions. Because a tap looks its action up when it happens, InitContent may run before or
 * after Awake, and a later call replaces the actions without subscribing again.
 */
#include "world/community/make/edit/ui_contents_edit_world.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/layout_rebuilder.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_row.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kEditButtonSize{160, 70};
constexpr float kEditButtonX = 400;

void Put(platform::Text* label, const std::string& text) {
  if (label) label->text = text;
}

// Writes through label unchecked, so parts::TextButton must have filled it in by then. The callers
// pass as y the height of the section title the button belongs to, such as 600 for the name.
platform::Button* EditButton(const char* name, GameObject* parent, float y) {
  platform::Text* label = nullptr;
  platform::Button* button = parts::TextButton(name, parent, {kEditButtonX, y}, kEditButtonSize, label);
  label->text = TxtMgr::Get("Edit");
  return button;
}

}  // namespace

void UI_Contents_Edit_World::Awake() {
  platform::Component::Awake();
  // The pairs hold the addresses of the stored actions, not their present values, so that a tap
  // runs whatever was stored last. The addresses lie inside this component, and subscribing with
  // lifetime() ties their use to it.
  const std::pair<platform::Button*, std::function<void()>*> buttons[] = {
      {btnEditName, &onEditName_},
      {btnEditImage, &onEditImage_},
      {btnEditHashTag, &onEditHashTag_},
      {btnEditIntro, &onEditIntro_},
  };
  for (const auto& [button, action] : buttons)
    if (button)
      button->onClick().Subscribe(lifetime(), [action = action] {
        if (*action) (*action)();
      });
}

// Searches a lowercased copy, so "covers/Illust/7.png" matches through "illust/", while
// "covers/illust7.png" does not. An empty address gives false and is therefore labelled as a
// custom cover.
bool UI_Contents_Edit_World::IsOfferedCover(std::string_view imgUrl) {
  std::string lower(imgUrl);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(kIllustFolder) != std::string::npos;
}

void UI_Contents_Edit_World::InitContent(const WorldViewHomeStructure& info, const std::vector<WorldTagStructure>& tags,
                                         std::function<void()> onClickEditName, std::function<void()> onClickEditImage,
                                         std::function<void()> onClickEditHashTag,
                                         std::function<void()> onClickEditIntro) {
  Put(txtTitle, TxtMgr::Get("Edit_World"));
  Put(txtNameTitle, TxtMgr::Get("Title_Edit_World_Name"));
  Put(txtImageTitle, TxtMgr::Get("Title_Edit_World_Image"));
  Put(txtHashTagTitle, TxtMgr::Get("Title_Edit_World_HashTag"));
  Put(txtIntroTitle, TxtMgr::Get("Title_Edit_World_Introduce"));
  Put(txtName, info.title);
  Put(txtImage, TxtMgr::Get(IsOfferedCover(info.img_url) ? "Cover_Image_Official" : "Cover_Image_Custom"));
  // With no tags the row stays as it was.
  if (hashTagRow && !tags.empty()) {
    std::vector<WorldTagListStructure> chips;
    std::vector<int32_t> keys;
    for (const WorldTagStructure& t : tags) {
      WorldTagListStructure chip;
      chip.c_world_tag_key = t.c_world_tag_key;
      chip.tag_nm = t.tag;
      chips.push_back(std::move(chip));
      keys.push_back(t.c_world_tag_key);
    }
    // Chips first, then the selection, which is matched against the chips' keys. Both lists come
    // from the same tags, so the selection covers the chips just made.
    hashTagRow->InitContentsUnit(chips, nullptr);
    hashTagRow->InitStateParamData(keys);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(hashTagRow->transform());
  }
  Put(txtIntro, info.content);
  onEditName_ = std::move(onClickEditName);
  onEditImage_ = std::move(onClickEditImage);
  onEditHashTag_ = std::move(onClickEditHashTag);
  onEditIntro_ = std::move(onClickEditIntro);
}

// The fields have to be set before Awake runs, since Awake skips a null button and does not come
// back to it.
std::unique_ptr<GameObject> UI_Contents_Edit_World::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Contents_Edit_World>();
  GameObject* r = root.get();
  view->txtTitle = parts::Label("TxtTitle", r, {0, 700});
  view->txtNameTitle = parts::Label("TxtNameTitle", r, {-300, 600});
  view->txtName = parts::Label("TxtName", r, {-200, 540});
  view->btnEditName = EditButton("BtnEditName", r, 600);
  view->txtImageTitle = parts::Label("TxtImageTitle", r, {-300, 440});
  view->txtImage = parts::Label("TxtImage", r, {-200, 380});
  view->btnEditImage = EditButton("BtnEditImage", r, 440);
  view->txtHashTagTitle = parts::Label("TxtHashTagTitle", r, {-300, 280});
  std::unique_ptr<GameObject> row = UI_ContentsUnit_MakeWorld_HashTagRow::BuildTemplate();
  row->SetName("HashTagRow");
  row->transform().anchoredPosition = {-100, 200};
  // The root takes ownership of the row here; the view keeps a plain pointer that is good while
  // the root holds the row.
  view->hashTagRow = r->Adopt(std::move(row))->GetComponent<UI_ContentsUnit_MakeWorld_HashTagRow>();
  view->btnEditHashTag = EditButton("BtnEditHashTag", r, 280);
  view->txtIntroTitle = parts::Label("TxtIntroTitle", r, {-300, 100});
  view->txtIntro = parts::Label("TxtIntro", r, {-100, 0});
  view->btnEditIntro = EditButton("BtnEditIntro", r, 100);
  return root;
}

}  // namespace UI
