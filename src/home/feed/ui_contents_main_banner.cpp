/*
 * Shows banners as pages of a snapping strip, rolls them on a timer, and logs and carries out a
 * banner's action on a tap. SetBanners takes a page for each record, an idle one if there is one
 * and a newly loaded one otherwise, and hands the pages to the strip together. Update counts
 * rollingTime down and moves the strip; a drag, a reload or a single banner holds the count at its
 * full length. Clear moves the pages out of the content into availableBanners, where TakePage
 * finds them again.
 */
#include "home/feed/ui_contents_main_banner.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/assets/asset_manager.h"
#include "home/feed/ui_contents_unit_main_banner.h"
#include "home/home_module_layout.h"
#include "net/messages/home_module_messages.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kStripHeight = 540;
constexpr platform::Vector2 kIndicatorSize{120, 48};
constexpr platform::Vector2 kIndicatorMargin{24, 24};
constexpr int kIndicatorFontSize = 24;

}  // namespace

void UI_Contents_Main_Banner::Awake() {
  if (!scrollSnap) return;
  // The number follows the end of a change, so it still shows the old page during a glide.
  scrollSnap->onChangeEnded().Subscribe(lifetime(), [this](int) { ShowPageNumber(); });
  scrollSnap->onBeginDrag = platform::BindToOwner<>(Ref(), [this] { isDragging = true; });
  scrollSnap->onEndDrag = platform::BindToOwner<>(Ref(), [this] { isDragging = false; });
}

void UI_Contents_Main_Banner::ShowPageNumber() {
  // ClosestIndex counts from zero: index 1 of 3 banners reads "2/3".
  if (textPage && scrollSnap)
    textPage->text = platform::text::Format("{0}/{1}", scrollSnap->ClosestIndex() + 1, maxPage);
}

// Prefers an idle page and loads a new one only when none is left. Returns null if the template
// cannot be loaded or lacks the page component; SetBanners then leaves that record out.
UI_ContentsUnit_Main_Banner* UI_Contents_Main_Banner::TakePage() {
  while (!availableBanners.empty()) {
    GameObject* idle = availableBanners.back().get();
    // Removed before the null check, so that a reference whose object is gone is dropped and the
    // loop comes to an end.
    availableBanners.pop_back();
    if (!idle) continue;
    idle->SetActive(true);
    return idle->GetComponent<UI_ContentsUnit_Main_Banner>();
  }
  GameObject* made = AssetManager::Instance().LoadAsset(std::string(kPageTemplate), &gameObject());
  if (!made) {
    Debug::LogError(std::string(kTypeName) + ": no template " + std::string(kPageTemplate));
    return nullptr;
  }
  made->transform().localScale = {1, 1, 1};
  return made->GetComponent<UI_ContentsUnit_Main_Banner>();
}

void UI_Contents_Main_Banner::SetBanners(const std::vector<HomeModuleBannerStructure>& datas) {
  gameObject().SetActive(true);
  maxPage = static_cast<int>(datas.size());
  // An empty list stops here: the indicator and IsActive stay as they were, and maxPage at 0 keeps
  // Update from rolling.
  if (datas.empty() || !scrollSnap) return;
  // A module is moved into its tab's list after it is made.
  scrollSnap->BindToEnclosingList();
  std::vector<GameObject*> items;
  for (const HomeModuleBannerStructure& data : datas) {
    UI_ContentsUnit_Main_Banner* page = TakePage();
    if (!page) continue;
    items.push_back(&page->gameObject());
    // Named by place, so that a script can reach each page.
    page->gameObject().SetName("Banner" + std::to_string(items.size()));
    page->Initialize(iGame);
    page->SetData(data);
    page->onClick = platform::BindToOwner<UI_ContentsUnit_Main_Banner*>(
        Ref(), [this](UI_ContentsUnit_Main_Banner* tapped) { OnClickBanner(tapped); });
  }
  // The pages go in before the number is written, because ShowPageNumber asks the strip for its
  // closest page.
  scrollSnap->SetItems(items);
  ShowPageNumber();
  scrollSnap->SetEnabled(maxPage > 1);
  IsActive = true;
}

void UI_Contents_Main_Banner::Update() {
  if (isReloading || !scrollSnap) return;
  if (maxPage > 1 && !isDragging && scrollSnap->usable()) {
    // At 0.02 seconds a frame, 5 seconds last about 250 frames. Only a count below zero gets past
    // the next line, and after the move it reaches the reset at the end of the method.
    rollingTime -= static_cast<float>(platform::Runtime::Instance().time().deltaTime);
    if (rollingTime >= 0) return;
    // With 3 banners, indexes 0 and 1 go on to the next page and index 2 goes back to the start.
    if (scrollSnap->ClosestIndex() < maxPage - 1)
      scrollSnap->NextItem();
    else
      scrollSnap->GoToStartItem();
  }
  // One banner, a drag or a strip that cannot move: the count starts again once it can.
  rollingTime = ROLLING_TIME;
}

// Refills the count at the start and at the end of a reload: a strip with 2 seconds left waits the
// full 5 once the reload is over.
void UI_Contents_Main_Banner::SetReload(bool reloading) {
  isReloading = reloading;
  rollingTime = ROLLING_TIME;
}

void UI_Contents_Main_Banner::Clear() {
  AbstractHomeModule::Clear();
  maxPage = 0;
  if (scrollSnap && scrollSnap->content()) {
    GameObject* content = scrollSnap->content();
    // Runs backwards because SetParent takes the child out of the content, which would shift the
    // indexes after it. The first page is thus stored last, and TakePage, which pops from the
    // back, hands it out first again.
    for (size_t i = content->childCount(); i-- > 0;) {
      GameObject* child = content->child(i);
      if (!child->GetComponent<UI_ContentsUnit_Main_Banner>()) continue;
      availableBanners.emplace_back(child);
      child->SetParent(&scrollSnap->gameObject());
      child->transform().localScale = {1, 1, 1};
      child->SetActive(false);
    }
  }
  if (textPage) textPage->text.clear();
}

void UI_Contents_Main_Banner::OnClickBanner(UI_ContentsUnit_Main_Banner* page) {
  if (!page || !page->HomeModuleData()) {
    Debug::LogError("OnClickBanner - data is null!");
    return;
  }
  const HomeModuleBannerStructure& data = *page->HomeModuleData();
  // Logged before the action is carried out. A missing user or app service gives an empty string,
  // so the event has its three parameters either way.
  FirebaseAgent::Instance().LogEvent("home_banner",
                                     {{"user", iWorldUser ? iWorldUser->NickNameForTracking() : std::string()},
                                      {"main_banner_name", data.title},
                                      {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
  if (iWorldFunction)
    iWorldFunction->ExcuteHomeModuleAction(static_cast<eHomeModuleActionType>(data.hometablist_type), data.link_url,
                                           data.path_key, data.world_key, "");
}

std::unique_ptr<GameObject> UI_Contents_Main_Banner::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kStripHeight);
  auto* module = root->AddComponent<UI_Contents_Main_Banner>();

  GameObject* strip = GameObject::Create("ScrollRect", root.get());
  strip->transform().Stretch();
  module->scrollSnap = strip->AddComponent<PageSnapScrollRect>();
  GameObject* content = GameObject::Create("Content", strip);
  platform::RectTransform& contentRt = content->transform();
  // Pins the content to the strip's left edge over the full height; with the pivot on the left,
  // added width extends to the right.
  contentRt.anchorMin = {0, 0};
  contentRt.anchorMax = {0, 1};
  contentRt.pivot = {0, 0.5f};
  contentRt.sizeDelta = {0, 0};
  module->scrollSnap->SetContent(content);

  GameObject* indicator = GameObject::Create("TextPage", root.get());
  platform::RectTransform& indicatorRt = indicator->transform();
  // Anchors and pivot share the lower right corner, so the margin is the gap from that corner: 24
  // to the left and 24 up.
  indicatorRt.anchorMin = indicatorRt.anchorMax = indicatorRt.pivot = {1, 0};
  indicatorRt.anchoredPosition = {-kIndicatorMargin.x, kIndicatorMargin.y};
  indicatorRt.sizeDelta = kIndicatorSize;
  module->textPage = indicator->AddComponent<platform::Text>();
  module->textPage->fontSize = kIndicatorFontSize;
  return root;
}

}  // namespace UI
