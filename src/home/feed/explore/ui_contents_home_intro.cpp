/*
 * Builds and runs a foldable intro: a tap on the header switches between a bar and an open view
 * with swipeable panels and a see-more button. Awake folds the view, subscribes the buttons and
 * fills the texts; a part that is null by then is skipped. SetActiveContents alone changes the
 * fold state and updates every part that depends on it. SetData just stores the action and its
 * link, which see-more reads when it is pressed.
 */
#include "home/feed/explore/ui_contents_home_intro.h"

#include <string>

#include "app/host/i_world.h"
#include "app/lists/page_snap_scroll_rect.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "home/home_module_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kWidth = 1000;
constexpr platform::Vector2 kIconSize{40, 40};
constexpr platform::Vector2 kArrowSize{30, 30};
constexpr platform::Vector2 kPageButtonSize{60, 60};
constexpr platform::Vector2 kSeeMoreSize{400, 60};
constexpr float kPanelsHeight = 160;

void SetKey(platform::Text* text, const char* key) {
  if (text) text->text = TxtMgr::Get(key);
}

}  // namespace

void UI_Contents_Home_Intro::Awake() {
  // BuildTemplate hides neither arrow nor the contents. This call brings them, the opacity and the
  // height in line with the folded state.
  SetActiveContents(false);
  if (btnAction) btnAction->onClick().Subscribe(lifetime(), [this] { SetActiveContents(!isOpen_); });
  // Every panel has its own pair of buttons, yet all pairs share the same handlers, because the
  // target comes from the scroll position and not from the button.
  for (platform::Button* button : btnPrev)
    if (button) button->onClick().Subscribe(lifetime(), [this] { OnClickPrev(); });
  for (platform::Button* button : btnNext)
    if (button) button->onClick().Subscribe(lifetime(), [this] { OnClickNext(); });
  if (btnSeeMore)
    btnSeeMore->onClick().Subscribe(lifetime(), [this] {
      // Action and link are read at the click, so SetData may come after Awake or run again. The
      // zeros stand where the image button module passes its path key and world key.
      if (iWorldFunction) iWorldFunction->ExcuteHomeModuleAction(actionType, link, 0, 0, "");
    });
  // The keys are looked up once, here; no other method of the class sets these texts again.
  SetKey(textTitle, "Home_Intro_Title");
  SetKey(textContent_1, "Home_Intro_1");
  SetKey(textContent_1_1, "Guide_1_1");
  SetKey(textContent_2, "Home_Intro_2");
  SetKey(textContent_2_1, "World");
  SetKey(textContent_2_2, "Guide_2_2");
  SetKey(textContent_2_3, "Guide_2_3");
  SetKey(textContent_2_4, "Guide_2_4");
  SetKey(textContent_3, "Home_Intro_3");
  SetKey(textContent_3_1, "Guide_3_1");
  SetKey(textContent_3_2, "Guide_3_2");
  SetKey(textContent_3_3, "Guide_3_3");
  SetKey(textSeeMoreBtn, "Home_Intro_Next_Btn");
}

void UI_Contents_Home_Intro::SetActiveContents(bool isActive) {
  isOpen_ = isActive;
  if (objContents) objContents->SetActive(isActive);
  if (objArrowUp) objArrowUp->SetActive(isActive);
  if (objArrowDown) objArrowDown->SetActive(!isActive);
  // Only the alpha is written below, so the icon and the title keep their colours while the open
  // header is dimmed to half.
  const float alpha = isActive ? kOpenHeaderAlpha : 1.f;
  if (imgIcon) imgIcon->color.a = alpha;
  if (textTitle) textTitle->color.a = alpha;
  // Both receive the same height: the rect sizes the module itself, while the layout element is
  // what an enclosing layout group reads. If they differed, the modules below would overlap this
  // one or leave a gap.
  const float height = isActive ? kOpenHeight : kFoldedHeight;
  if (rtfRoot) rtfRoot->sizeDelta.y = height;
  if (layout) layout->preferredHeight = height;
}

// The fold state and the texts are not touched, so an open intro stays open when new data comes.
void UI_Contents_Home_Intro::SetData(const HomeModuleGuideStructure& data) {
  link = data.link_url;
  actionType = static_cast<eHomeModuleActionType>(data.hometablist_type);
  IsActive = true;
}

// Counts from the panel nearest to the current scroll position. On the first panel it asks for -1,
// and the view stays where it is.
void UI_Contents_Home_Intro::OnClickPrev() {
  if (scrollSnap) scrollSnap->SnapTo(scrollSnap->ClosestIndex() - 1);
}

void UI_Contents_Home_Intro::OnClickNext() {
  if (scrollSnap) scrollSnap->NextItem();
}

std::unique_ptr<GameObject> UI_Contents_Home_Intro::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kFoldedHeight);
  auto* view = root->AddComponent<UI_Contents_Home_Intro>();
  view->rtfRoot = &root->transform();
  view->layout = root->AddComponent<platform::LayoutElement>();

  // The header: a tap folds and opens the intro.
  GameObject* header = parts::Place("BtnAction", root.get(), {0, -kFoldedHeight / 2}, {kWidth, kFoldedHeight});
  // Hung from the top edge of the root with its centre at -25, the header covers the top 50 and
  // stays there when the root grows to 294.
  header->transform().anchorMin = header->transform().anchorMax = {0.5f, 1};
  header->AddComponent<platform::Image>();
  view->btnAction = header->AddComponent<platform::Button>();
  view->imgIcon =
      parts::Place("ImgIcon", header, {-kWidth / 2 + kIconSize.x, 0}, kIconSize)->AddComponent<platform::Image>();
  view->textTitle = parts::Label("TextTitle", header);
  view->objArrowUp = parts::Place("ObjArrowUp", header, {kWidth / 2 - kArrowSize.x, 0}, kArrowSize);
  view->objArrowUp->AddComponent<platform::Image>();
  view->objArrowDown = parts::Place("ObjArrowDown", header, {kWidth / 2 - kArrowSize.x, 0}, kArrowSize);
  view->objArrowDown->AddComponent<platform::Image>();

  // 294 - 50 leaves 244. With their centre at -50 - 122 = -172, the contents start right below the
  // header and end at the open module's lower edge.
  const float contentsHeight = kOpenHeight - kFoldedHeight;
  GameObject* contents =
      parts::Place("ObjContents", root.get(), {0, -kFoldedHeight - contentsHeight / 2}, {kWidth, contentsHeight});
  contents->transform().anchorMin = contents->transform().anchorMax = {0.5f, 1};
  view->objContents = contents;
  // The centre lies at 122 - 80 = 42, so the strip fills the top 160 of the contents and leaves 84
  // below for the see-more button.
  GameObject* strip =
      parts::Place("ScrollSnap", contents, {0, contentsHeight / 2 - kPanelsHeight / 2}, {kWidth, kPanelsHeight});
  view->scrollSnap = strip->AddComponent<PageSnapScrollRect>();
  GameObject* content = GameObject::Create("Content", strip);
  platform::RectTransform& contentRt = content->transform();
  // The content spans the height of the strip, sits at its left edge and starts without any width.
  contentRt.anchorMin = {0, 0};
  contentRt.anchorMax = {0, 1};
  contentRt.pivot = {0, 0.5f};
  contentRt.sizeDelta = {0, 0};
  view->scrollSnap->SetContent(content);
  std::vector<GameObject*> panels;
  std::vector<platform::Text*> texts;
  // 2 + 5 + 4 makes 11 lines, exactly as many as the fields array below has entries and in the
  // same order. The copy loop runs over the lines, so one more here without a matching field would
  // write past that array.
  const int linesPerPanel[kPanelCount] = {2, 5, 4};
  for (int p = 0; p < kPanelCount; ++p) {
    GameObject* panel = parts::Place(("Panel" + std::to_string(p + 1)).c_str(), content, {}, {kWidth, kPanelsHeight});
    for (int line = 0; line < linesPerPanel[p]; ++line)
      texts.push_back(parts::Label(("TextContent" + std::to_string(line)).c_str(), panel,
                                   {0, kPanelsHeight / 2 - 20 - 28 * static_cast<float>(line)}));
    GameObject* prev = parts::Place("BtnPrev", panel, {-kWidth / 2 + kPageButtonSize.x / 2, 0}, kPageButtonSize);
    prev->AddComponent<platform::Image>();
    view->btnPrev.push_back(prev->AddComponent<platform::Button>());
    GameObject* next = parts::Place("BtnNext", panel, {kWidth / 2 - kPageButtonSize.x / 2, 0}, kPageButtonSize);
    next->AddComponent<platform::Image>();
    view->btnNext.push_back(next->AddComponent<platform::Button>());
    panels.push_back(panel);
  }
  platform::Text** fields[] = {&view->textContent_1,   &view->textContent_1_1, &view->textContent_2,
                               &view->textContent_2_1, &view->textContent_2_2, &view->textContent_2_3,
                               &view->textContent_2_4, &view->textContent_3,   &view->textContent_3_1,
                               &view->textContent_3_2, &view->textContent_3_3};
  for (size_t i = 0; i < texts.size(); ++i) *fields[i] = texts[i];
  view->scrollSnap->SetItems(panels);
  // The centre is -122 + 30 + 10 = -82, which keeps the button 10 above the lower edge and 14
  // below the strip.
  view->btnSeeMore = parts::TextButton("BtnSeeMore", contents, {0, -contentsHeight / 2 + kSeeMoreSize.y / 2 + 10},
                                       kSeeMoreSize, view->textSeeMoreBtn);
  return root;
}

}  // namespace UI
