/*
 * Shows a strip of tutorial pages with a row of dots, a skip button and a start button that
 * appears on the last page. Show() fills the strip and loads the sprites, and each finished page
 * change then comes back through OnPageChanged(). Both buttons end in Skip(), which logs the first
 * visit, stores the seen mark and destroys the popup. SetBackKey() adds a way out by the Escape
 * key.
 */
#include "kit/main/ui_popup_tutorial.h"

#include <string>
#include <vector>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/assets/asset_manager.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"

namespace UI {

using platform::GameObject;

namespace {

// Both row heights below are measured from the bottom edge, as the dots and buttons are anchored
// there.
constexpr platform::Vector2 kButtonSize{360, 120};
constexpr float kButtonRowY = 140;
constexpr float kDotRowY = 300;
constexpr float kDotSize = 24;
constexpr float kDotSpacing = 48;

// A key that is absent and a stored zero both count as not seen.
bool Seen() {
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  return prefs.HasKey(UI_Popup_Tutorial::kSeenPref) && prefs.GetInt(UI_Popup_Tutorial::kSeenPref) != 0;
}

}  // namespace

// Sprites are numbered by slot from 1, so slot 0 loads tutorial_1. An empty slot is left out of
// the strip but keeps its number, so the later pages keep their own pictures.
void UI_Popup_Tutorial::Show() {
  Base::Show();
  std::vector<GameObject*> pages;
  for (platform::Image* page : imgContents)
    if (page) pages.push_back(&page->gameObject());
  if (scrollSnap) scrollSnap->SetItems(pages);
  for (size_t i = 0; i < imgContents.size(); ++i)
    if (imgContents[i])
      imgContents[i]->sprite =
          AssetManager::Instance().LoadSprite(platform::text::Format("tutorial_{0}", static_cast<int>(i) + 1));
  OnPageChanged(scrollSnap ? scrollSnap->currentPage() : 0);
  // Comes after OnPageChanged(), which may just have turned the button on; the popup therefore
  // opens without it and waits for a page change.
  if (btnStart) btnStart->gameObject().SetActive(false);
}

// The index counts from 0. A dot colour that does not parse falls back to white.
void UI_Popup_Tutorial::OnPageChanged(int index) {
  const platform::Color on = ParseTableColor(kDotOn).value_or(platform::Color::White());
  const platform::Color off = ParseTableColor(kDotOff).value_or(platform::Color::White());
  for (size_t i = 0; i < imgDots.size(); ++i)
    if (imgDots[i]) imgDots[i]->color = static_cast<int>(i) == index ? on : off;
  const int pages = scrollSnap ? scrollSnap->pageCount() : 0;
  // With four pages, only index 3 gives 4 == 4 and shows the button. Without a strip the count is
  // 0, which index 0 does not match, so the button stays hidden.
  if (btnStart) btnStart->gameObject().SetActive(index + 1 == pages);
}

// Seen() has to be asked before the mark is written, or the event would never be logged. On later
// visits the popup just closes, without an event.
void UI_Popup_Tutorial::Skip(bool isSkip) {
  if (!Seen()) {
    auto* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
    FirebaseAgent::Instance().LogEvent(isSkip ? "home_tutorial_skip" : "home_tutorial_start",
                                       {{"user", user ? user->NickNameForTracking() : std::string()},
                                        {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
  }
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  prefs.SetInt(kSeenPref, 1);
  prefs.Save();
  if (iGameUI)
    iGameUI->DestroyUI(this);
  else
    GameObject::Destroy(&gameObject());
}

void UI_Popup_Tutorial::SetBackKey(IGameUI* ui) {
  // One watch at a time: a second call while the first still waits is ignored, so one key press
  // does not destroy the popup twice.
  if (!ui || backKeyWatch_.IsRunning()) return;
  // A routine of this view: disabling the popup ends the watch, so it never outlives what it closes.
  backKeyWatch_ = StartRoutine(WatchBackKey(ui));
}

// Waits for a single press and destroys the view directly. It does not pass through Skip(), so it
// neither logs the event nor writes the seen mark. The ui pointer must stay valid while the watch
// runs.
platform::Routine UI_Popup_Tutorial::WatchBackKey(IGameUI* ui) {
  co_await platform::Runtime::Instance().input().NextKeyDown(platform::KeyCode::Escape);
  ui->DestroyUI(this);
}

void UI_Popup_Tutorial::Awake() {
  Base::Awake();
  if (txtStartBtn) txtStartBtn->text = TxtMgr::Get("Tuto_Start_Btn");
  if (txtSkipBtn) txtSkipBtn->text = TxtMgr::Get("Tuto_Skip_Btn");
  if (scrollSnap) scrollSnap->onChangeEnded().Subscribe(lifetime(), [this](int index) { OnPageChanged(index); });
  if (btnSkip) btnSkip->onClick().Subscribe(lifetime(), [this] { Skip(true); });
  if (btnStart) btnStart->onClick().Subscribe(lifetime(), [this] { Skip(false); });
}

std::unique_ptr<GameObject> UI_Popup_Tutorial::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Popup_Tutorial>();

  GameObject* strip = GameObject::Create("ScrollSnap", root.get());
  strip->transform().Stretch();
  view->scrollSnap = strip->AddComponent<PageSnapScrollRect>();
  GameObject* content = GameObject::Create("Content", strip);
  platform::RectTransform& contentRt = content->transform();
  contentRt.anchorMin = {0, 0};
  // Full height and zero width at the left edge; the pages are added as children and handed to the
  // strip in Show().
  contentRt.anchorMax = {0, 1};
  contentRt.pivot = {0, 0.5f};
  contentRt.sizeDelta = {0, 0};
  view->scrollSnap->SetContent(content);
  for (int i = 0; i < kPageCount; ++i) {
    GameObject* page = GameObject::Create("Page" + std::to_string(i + 1), content);
    view->imgContents[static_cast<size_t>(i)] = page->AddComponent<platform::Image>();
  }

  GameObject* dots = GameObject::Create("Dots", root.get());
  dots->transform().anchorMin = dots->transform().anchorMax = {0.5f, 0};
  dots->transform().anchoredPosition = {0, kDotRowY};
  for (int i = 0; i < kPageCount; ++i) {
    // Centres the row around x = 0: three pages give -48, 0 and 48, four give -72, -24, 24 and 72.
    // Dividing by 2.f keeps the half step that an even count needs.
    const float x = (i - (kPageCount - 1) / 2.f) * kDotSpacing;
    GameObject* dot = parts::Place(("Dot" + std::to_string(i + 1)).c_str(), dots, {x, 0}, {kDotSize, kDotSize});
    platform::Image* image = dot->AddComponent<platform::Image>();
    // The dots lie over the strip, so they let touches through to it.
    image->raycastTarget = false;
    view->imgDots[static_cast<size_t>(i)] = image;
  }

  // Places the buttons at x = -200 and 200. With a width of 360 they span -380 to -20 and 20 to
  // 380, leaving a gap of 40 around the centre.
  view->btnSkip = parts::TextButton("BtnSkip", root.get(), {-kButtonSize.x / 2 - 20, 0}, kButtonSize, view->txtSkipBtn);
  view->btnStart =
      parts::TextButton("BtnStart", root.get(), {kButtonSize.x / 2 + 20, 0}, kButtonSize, view->txtStartBtn);
  // Moves both anchors to the bottom centre, keeping each button's x and replacing only its y.
  for (platform::Button* b : {view->btnSkip, view->btnStart}) {
    platform::RectTransform& rt = b->transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
    rt.anchoredPosition = {rt.anchoredPosition.x, kButtonRowY};
  }
  view->btnStart->gameObject().SetActive(false);
  return root;
}

}  // namespace UI
