/*
 * Shows a run of promotions one after another, each as a picture with a link, a do-not-remind
 * button and a close button. SetDataAndShow takes the list, ShowFrom finds the next entry to show,
 * and SetData keeps the popup hidden until its picture has been downloaded. Handled taps end in
 * ShowNext, and after the last entry the popup destroys itself. dataIndex_ ties these steps
 * together: it names the entry shown, and equals the list's size once none is left.
 */
#include "kit/main/ui_popup_event.h"

#include <string>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/main/ui_popup_notice.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/world/globals.h"

namespace UI {

using platform::GameObject;

namespace {

constexpr platform::Vector2 kPictureSize{880, 1240};
constexpr platform::Vector2 kButtonSize{440, 120};
// With picture and buttons centred on their positions, the picture ends at -620 and the buttons
// begin at -640, a gap of 20. Two buttons of 440 side by side match the picture's width of 880.
constexpr float kButtonRowY = -700;

// Blanks, tabs and line breaks alone count as no text, so a picture name of " " is treated like an
// empty one.
bool HasText(const std::string& text) { return text.find_first_not_of(" \t\r\n") != std::string::npos; }

}  // namespace

void UI_Popup_Event::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iFunction = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
}

void UI_Popup_Event::SetDataAndShow(const std::vector<Promotion>& promotions) {
  datas_ = promotions;
  dataIndex_ = 0;
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  if (prefs.HasKey(SAVE_KEY)) {
    platform::Result<std::vector<PromotionCheck>> list = PromotionCheck::ReadList(prefs.GetString(SAVE_KEY));
    // An unreadable saved list is only logged: the promotions are still shown, and saveDataList_
    // stays as it was.
    if (list)
      saveDataList_ = std::move(*list);
    else
      Debug::LogError("Promotion Error: " + list.error());
  }
  ShowFrom(0);
}

// The loop moves dataIndex_ itself. With is_show false, true, false, ShowFrom(0) stops at 1;
// ShowNext then starts at 2, runs to 3 and ends the popup. True means that an entry was chosen,
// not that its picture is visible yet.
bool UI_Popup_Event::ShowFrom(size_t index) {
  for (dataIndex_ = index; dataIndex_ < datas_.size(); ++dataIndex_) {
    if (!datas_[dataIndex_].is_show) continue;
    SetData();
    return true;
  }
  // Stopped before the popup goes, because the download's callback uses this.
  download_.Stop();
  if (iGameUI)
    iGameUI->DestroyUI(this);
  else
    GameObject::Destroy(&gameObject());
  return false;
}

void UI_Popup_Event::ShowNext() { ShowFrom(dataIndex_ + 1); }

void UI_Popup_Event::SetData() {
  // Hidden until the picture is there, so that no empty frame shows between two promotions.
  Hide();
  if (imgMain) imgMain->color = Common::Globals::IMG_LOADING_COLOR;
  if (!iGame) return;
  const std::string url = Common::Globals::ImageUrl() + datas_[dataIndex_].img_url;
  // On the host's runner: the popup is hidden while it waits.
  download_.Start(
      iGame->SurrogateMono(), url, [this, url](std::shared_ptr<platform::Texture> texture, const std::string& failure) {
        // A picture that fails to load is skipped like a closed one, so it cannot hold up the
        // promotions after it.
        if (!texture) {
          Debug::LogErrorFormat("<color=red>[ERROR - Download Texture] - url:{0} => {1}</color>", url, failure);
          ShowNext();
          return;
        }
        if (imgMain) {
          // White takes away the loading colour, which would otherwise tint the picture.
          imgMain->color = platform::Color::White();
          imgMain->texture = std::move(texture);
        }
        Show();
      });
}

void UI_Popup_Event::OnClickLink() {
  if (dataIndex_ >= datas_.size()) return;
  const Promotion& shown = datas_[dataIndex_];
  // A negative action type means no link: the tap does nothing and the promotion stays.
  if (shown.action_type < 0) return;
  const auto action = static_cast<eHomeModuleActionType>(shown.action_type);
  // A contest with a notice picture opens the notice popup. Without one it runs as an ordinary
  // action, like the other types.
  if (action == eHomeModuleActionType::Contest && HasText(shown.notice_data.img_url)) {
    if (auto* notice = iGameUI ? iGameUI->GetUI<UI_Popup_Notice>() : nullptr) notice->SetData(shown.notice_data);
  } else if (iFunction) {
    iFunction->ExcuteHomeModuleAction(action, shown.link_url, shown.path_key, shown.world_key, "");
  }
  // Kept last, as it may destroy this popup, and shown refers to an entry of its list.
  ShowNext();
}

void UI_Popup_Event::OnClickDoNotRemind() {
  if (dataIndex_ >= datas_.size()) return;
  const int32_t key = datas_[dataIndex_].key;
  const int today = platform::Runtime::Instance().LocalNow().day;
  bool found = false;
  // Runs through the whole list without stopping at a match, so several records with one key all
  // get the new day.
  for (PromotionCheck& check : saveDataList_)
    if (check.key == key) {
      check.day = today;
      found = true;
    }
  if (!found) saveDataList_.push_back({key, today});
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  // Written and saved before moving on, since ShowNext may destroy the popup.
  prefs.SetString(SAVE_KEY, PromotionCheck::WriteList(saveDataList_));
  prefs.Save();
  ShowNext();
}

void UI_Popup_Event::OnClickClose() { ShowNext(); }

void UI_Popup_Event::Awake() {
  Base::Awake();
  if (txtDoNotRemind) txtDoNotRemind->text = TxtMgr::Get("Promotion_DoNotRemind");
  if (txtClose) txtClose->text = TxtMgr::Get("Promotion_Close");
  // Tied to lifetime(), so the handlers, which capture this, end with the view.
  if (btnLink) btnLink->onClick().Subscribe(lifetime(), [this] { OnClickLink(); });
  if (btnDoNotRemind) btnDoNotRemind->onClick().Subscribe(lifetime(), [this] { OnClickDoNotRemind(); });
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { OnClickClose(); });
}

std::unique_ptr<GameObject> UI_Popup_Event::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  GameObject* picture = GameObject::Create("ImgMain", root.get());
  picture->transform().sizeDelta = kPictureSize;
  auto* image = picture->AddComponent<platform::RawImage>();
  image->color = Common::Globals::IMG_LOADING_COLOR;
  // The link button sits on the picture itself, so a tap anywhere on the picture follows the link.
  auto* link = picture->AddComponent<platform::Button>();
  auto* view = root->AddComponent<UI_Popup_Event>();
  view->imgMain = image;
  view->btnLink = link;
  view->btnDoNotRemind = parts::TextButton("BtnDoNotRemind", root.get(), {-kButtonSize.x / 2, kButtonRowY}, kButtonSize,
                                           view->txtDoNotRemind);
  view->btnClose =
      parts::TextButton("BtnClose", root.get(), {kButtonSize.x / 2, kButtonRowY}, kButtonSize, view->txtClose);
  return root;
}

}  // namespace UI
