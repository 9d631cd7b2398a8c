/*
 * Loads a native ad into a list cell and replaces it after a refresh time, using one pending step
 * that Update polls. Start schedules Init, which leads to RequestNativeAd; the answer goes through
 * StoreNativeAd, which only raises a flag. The next Update sees the flag, and ShowLoadedAd fills
 * the views, drops the replaced ad and schedules the next request, which closes the loop.
 */
#include "app/controls/native_small_static_ad_format_for_tmp.h"

#include <tuple>
#include <utility>

#include "app/controls/native_ad_agent.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"

namespace {

double Now() { return platform::Runtime::Instance().time().time; }

// Null both when the table has not been filled and when the agent cannot be had, so callers check
// one result.
INativeAdAgent* Agent() {
  const NativeAdAgents& agents = NativeAdAgents::Instance();
  return agents.instance ? agents.instance() : nullptr;
}

}  // namespace

void Native_Small_Static_Ad_Format_ForTmp::Awake() {
  LoopCellBase::Awake();
  if (txtTitle) txtTitle->text = TxtMgr::Get("ADS_Loading_Title");
  if (txtDescription) txtDescription->text = TxtMgr::Get("ADS_Loading_Desc");
}

void Native_Small_Static_Ad_Format_ForTmp::Start() {
  if (Ad_Icon) imgIcon = Ad_Icon->GetComponent<platform::RawImage>();
  if (Ad_Choices) imgchoices = Ad_Choices->GetComponent<platform::RawImage>();
  // Where native ads do not exist nothing is scheduled, and the loading texts stay.
  if (NativeAdAgents::Instance().nativeAdsExist) Schedule(Pending::Init, delay);
}

// There is one slot, so a new step replaces a waiting one. Called at 10 with 0.5 seconds, the step
// is due at the first Update from 10.5 on.
void Native_Small_Static_Ad_Format_ForTmp::Schedule(Pending what, double seconds) {
  pending_ = what;
  pendingAt_ = Now() + seconds;
}

void Native_Small_Static_Ad_Format_ForTmp::Init() {
  INativeAdAgent* agent = Agent();
  // When ads are switched off nothing is scheduled again, so the cell does not look at the setting
  // later.
  if (agent && agent->IsShowAdsGoogleNative()) RequestNativeAd();
}

void Native_Small_Static_Ad_Format_ForTmp::RequestNativeAd() {
  INativeAdAgent* agent = Agent();
  if (!agent) return;
  if (!agent->IsInitialized()) {
    // Goes back through Init, so the switch for native ads is checked again on every retry.
    Schedule(Pending::Init, kRetrySeconds);
    return;
  }
  key = NativeAdAgents::Instance().getUnit ? NativeAdAgents::Instance().getUnit() : std::string();
  // A failed load leaves the loading texts up; the cell asks again only when it is made again.
  auto store = [this](std::shared_ptr<platform::NativeAd> ad) { StoreNativeAd(std::move(ad)); };
  // The answer is bound to this cell's reference, because store captures a raw this and the cell
  // may be destroyed before the network answers.
  agent->Ads().LoadNativeAd(key, platform::BindToOwner<std::shared_ptr<platform::NativeAd>>(Ref(), store),
                            [](const std::string&) {});
}

// The network may answer outside the frame: the ad is only kept here and shown in Update.
void Native_Small_Static_Ad_Format_ForTmp::StoreNativeAd(std::shared_ptr<platform::NativeAd> ad) {
  // The views still show the old ad, so it is kept until ShowLoadedAd has moved them to the new
  // one.
  preNativeAd = std::move(curNativeAd);
  curNativeAd = std::move(ad);
  IsNativeAdLoaded = true;
}

void Native_Small_Static_Ad_Format_ForTmp::Update() {
  if (pending_ != Pending::None && Now() >= pendingAt_) {
    const Pending due = pending_;
    // Cleared before the call because the step may schedule its successor; clearing afterwards
    // would wipe that out and stop the cell.
    pending_ = Pending::None;
    if (due == Pending::Init)
      Init();
    else
      RequestNativeAd();
  }
  if (IsNativeAdLoaded) ShowLoadedAd();
}

void Native_Small_Static_Ad_Format_ForTmp::ShowLoadedAd() {
  IsNativeAdLoaded = false;
  if (curNativeAd) {
    if (imgIcon) imgIcon->texture = curNativeAd->IconTexture();
    if (imgchoices) imgchoices->texture = curNativeAd->AdChoicesLogoTexture();
    if (txtTitle) txtTitle->text = curNativeAd->Headline();
    if (txtDescription) txtDescription->text = curNativeAd->Body();
    if (txtCalltoactiontext) txtCalltoactiontext->text = curNativeAd->CallToAction();
    curNativeAd->RegisterViews({Ad_Icon, Ad_Title, Ad_Description, Ad_Choices, Ad_Calltoactiontext});
  }
  // Comes after the views have taken the new textures, so they do not point at a destroyed ad.
  if (preNativeAd) preNativeAd->Destroy();
  preNativeAd = nullptr;
  // An empty answer schedules nothing, which ends the refreshing.
  if (!curNativeAd) return;
  INativeAdAgent* agent = Agent();
  int refresh = agent ? agent->Units().NativeAdRefreshadTime : AdUnitSettings::kDefaultRefreshSeconds;
  // A refresh time of zero or less would ask for an ad every frame.
  if (refresh <= 0) refresh = AdUnitSettings::kDefaultRefreshSeconds;
  // The time counts from showing, not from asking: an ad shown at 0.6 with a refresh of 120 is
  // followed by a request at about 120.6.
  Schedule(Pending::Request, refresh);
}

void Native_Small_Static_Ad_Format_ForTmp::OnDestroy() {
  pending_ = Pending::None;
  if (curNativeAd) curNativeAd->Destroy();
  if (preNativeAd) preNativeAd->Destroy();
  curNativeAd = nullptr;
  preNativeAd = nullptr;
  if (NativeAdAgents::Instance().returnUnit) NativeAdAgents::Instance().returnUnit(key);
  LoopCellBase::OnDestroy();
}

// The returned root owns the tree, and the cell's fields are plain pointers into it. imgIcon and
// imgchoices stay null here; Start looks them up.
std::unique_ptr<platform::GameObject> Native_Small_Static_Ad_Format_ForTmp::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kCellWidth, kCellHeight};
  auto* cell = root->AddComponent<Native_Small_Static_Ad_Format_ForTmp>();
  auto text = [&](const char* name, platform::Vector2 at, int fontSize) {
    GameObject* go = GameObject::Create(name, root.get());
    go->transform().anchoredPosition = at;
    auto* t = go->AddComponent<platform::Text>();
    t->fontSize = fontSize;
    return std::pair{go, t};
  };
  auto image = [&](const char* name, platform::Vector2 at, float size) {
    GameObject* go = GameObject::Create(name, root.get());
    go->transform().anchoredPosition = at;
    go->transform().sizeDelta = {size, size};
    go->AddComponent<platform::RawImage>();
    return go;
  };
  // -500 + 80 + 30 = -390 from the cell's centre, which leaves 30 units between the cell's left
  // edge and a centred icon.
  const float left = -kCellWidth / 2 + kIconSize / 2 + 30;
  cell->Ad_Icon = image("Ad_Icon", {left, 0}, kIconSize);
  std::tie(cell->Ad_Title, cell->txtTitle) = text("Ad_Title", {60, 50}, 34);
  std::tie(cell->Ad_Description, cell->txtDescription) = text("Ad_Description", {60, -10}, 26);
  std::tie(cell->Ad_Calltoactiontext, cell->txtCalltoactiontext) = text("Ad_Calltoactiontext", {340, -70}, 28);
  cell->Ad_Choices = image("Ad_Choices", {kCellWidth / 2 - 30, kCellHeight / 2 - 30}, 40);
  return root;
}
