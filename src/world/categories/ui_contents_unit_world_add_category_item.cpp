/*
 * Shows one slot of a world's category list and lets the owner replace or clear that category's
 * cover. InitItem stores the services, then the record and kind, then the tap actions, and last
 * fills the view through SetData, which reads what the earlier steps stored. Whether categoryData
 * holds a record separates an existing category from a kind without one, in the view, in the tap
 * report and in the cover flow. A cover change runs from the source popup through SaveCover or
 * ClearCover to the server, and the view and record change after the server's answer. Both
 * routines then ask for a refresh of the world detail.
 */
#include "world/categories/ui_contents_unit_world_add_category_item.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_image_select.h"
#include "app/states/state_messages.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/upload/picture_upload.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/world_manage_requests.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using parts::SizedLabel;
using platform::GameObject;
using platform::Vector2;

// Offsets count from the item's centre. The 260 high icon spans -130 to 130, the number fills 130
// to 170 above it and the title -170 to -130 below it, so the three rows meet without overlapping
// inside the height of 360.
constexpr Vector2 kItemSize{320, 360};
constexpr Vector2 kNumberPlace{-120, 150};
constexpr Vector2 kNumberSize{60, 40};
constexpr Vector2 kTitlePlace{0, -150};
constexpr Vector2 kTitleSize{300, 40};
constexpr Vector2 kIconSize{300, 260};
constexpr Vector2 kCoverButtonPlace{120, 110};
constexpr Vector2 kCoverButtonSize{60, 60};
// Where the link option of the picture sources leads: an address in the text table.
constexpr const char* kLinkAddressKey = "Link_WorldCategory_Cover";
constexpr const char* kLinkEvent = "world_category_cover_link";

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// It is case-sensitive, and an empty or relative address gives false.
bool IsWebAddress(const std::string& address) {
  return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

}  // namespace

void UI_ContentsUnit_World_Add_Category_Item::OnDestroy() {
  poolUnit.Return();
  platform::Component::OnDestroy();
}

// Must run before SetData, which asks iUI for the icon sprite and shows the cover through the slot
// bound here.
void UI_ContentsUnit_World_Add_Category_Item::TakeServices(IGameUI* ui) {
  iUI = ui;
  poolUnit.Bind(ui ? ui->GetWorld<IWorldStorage>() : nullptr, rawCustomCover, ratioFitter);
}

void UI_ContentsUnit_World_Add_Category_Item::InitItem(IGameUI* ui, eWorldRole role, int32_t index,
                                                       eWorldDetailCategory kind, OnClickItem onClickItem,
                                                       OnClickCover onClickCover) {
  TakeServices(ui);
  // Drops the record of an earlier InitItem. The tap report and OnClickCoverChange take a present
  // record to mean an existing category.
  categoryData.reset();
  category = kind;
  SetButtonAction(role, std::move(onClickItem), std::move(onClickCover));
  SetData(index, WorldDetailCategoryDisplayName(kind), true);
}

void UI_ContentsUnit_World_Add_Category_Item::InitItem(IGameUI* ui, eWorldRole role, const WorldCategoryStructure& data,
                                                       OnClickItem onClickItem, OnClickCover onClickCover) {
  TakeServices(ui);
  categoryData = data;
  category = static_cast<eWorldDetailCategory>(data.catalog_key);
  SetButtonAction(role, std::move(onClickItem), std::move(onClickCover));
  SetData(data.sort, data.title, false);
}

// category and categoryData have to be set before this call: the icon name and the cover come from
// them, not from the parameters. A slot without a record needs only its number and name, so it
// leaves before the icon and cover are touched.
void UI_ContentsUnit_World_Add_Category_Item::SetData(int32_t index, const std::string& title, bool isEmpty) {
  if (txtNumber) txtNumber->text = platform::text::Format("{0}", index);
  if (txtTitle) txtTitle->text = title;
  SetShown(objOn, !isEmpty);
  SetShown(objOff, isEmpty);
  if (isEmpty) return;
  if (imgOnBg && iUI)
    imgOnBg->sprite =
        iUI->GetSprite(platform::text::Format("world_bimage_{0}", std::string(WorldDetailCategoryName(category))));
  // Without a cover of its own, the category gives back any rented picture and hides the custom
  // layer, which leaves the kind's icon showing.
  if (!categoryData || categoryData->img_url.empty()) {
    poolUnit.Return();
    SetShown(objOnCustom, false);
    return;
  }
  SetShown(objOnCustom, true);
  poolUnit.Show(Common::Globals::ImageUrl() + categoryData->img_url, kCoverMaxSize, Common::Globals::IMG_LOADING_COLOR);
}

// The subscribed handlers read the stored callbacks when a tap comes, so calling this again
// replaces the actions without subscribing again. The role is applied on each call, ahead of the
// early return.
void UI_ContentsUnit_World_Add_Category_Item::SetButtonAction(eWorldRole role, OnClickItem onClickItem,
                                                              OnClickCover onClickCover) {
  onClickItem_ = std::move(onClickItem);
  onClickCover_ = std::move(onClickCover);
  const bool isOwner = role == eWorldRole::Owner;
  if (btnCoverChange) SetShown(&btnCoverChange->gameObject(), isOwner);
  // A second subscription on the same button would make one tap raise the action twice.
  if (isInitButtonActions) return;
  isInitButtonActions = true;
  if (btnItem)
    btnItem->onClick().Subscribe(lifetime(), [this] {
      // An existing category with list key 7 reports its kind, 7 and false; a slot without a
      // record reports its kind, -1 and true.
      if (onClickItem_) onClickItem_(category, categoryData ? categoryData->world_list_key : -1, !categoryData);
    });
  if (btnCoverChange)
    btnCoverChange->onClick().Subscribe(lifetime(), [this] {
      if (onClickCover_) onClickCover_();
      OnClickCoverChange();
    });
}

void UI_ContentsUnit_World_Add_Category_Item::OnClickCoverChange() {
  // An item without a category has no cover to change.
  if (!categoryData || !iUI) return;
  auto* popup = iUI->ShowUI<UI_Popup_ImageSelect>();
  if (!popup) return;
  popup->SetData(UI_Popup_ImageSelect::eType::Type_WorldCategory);
  popup->onResult =
      platform::BindToOwner<UI_Popup_ImageSelect::eType>(Ref(), [this](UI_Popup_ImageSelect::eType source) {
        using Source = UI_Popup_ImageSelect::eType;
        // A local copy lets the size error callback below capture just this pointer and not the
        // item itself.
        IGameUI* ui = iUI;
        if (source == Source::FromQZ_Wide) {
          const std::string address = TxtMgr::Get(kLinkAddressKey);
          // The address comes from the text table, so it is opened only if it starts like a web
          // address. The event below is logged either way.
          if (IsWebAddress(address)) platform::Runtime::Instance().device().OpenURL(address);
          auto* user = ui ? ui->GetWorld<IWorldUser>() : nullptr;
          auto* app = dynamic_cast<IGameApplication*>(ui);
          FirebaseAgent::Instance().LogEvent(kLinkEvent, {{"user", user ? user->NickNameForTracking() : std::string()},
                                                          {"fm_from", app ? app->InflowRoute() : std::string()}});
        } else if (source == Source::FromAlbum_BL) {
          auto onSizeError = platform::BindToOwner<>(Ref(), [ui] {
            if (ui)
              ui->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
          });
          auto onLoaded = platform::BindToOwner<const std::string&, std::shared_ptr<platform::Texture>>(
              Ref(), [this](const std::string& path, std::shared_ptr<platform::Texture> texture) {
                if (!texture) return;
                // Clearing the cover goes through this same latch, so a pick and a clear exclude
                // each other as well. When Guard hands back nothing, no routine starts.
                if (auto send = coverLatch_.Guard(SaveCover(std::move(texture), path))) StartRoutine(std::move(*send));
              });
          Utilities::ShowGallery(ui, nullptr, std::move(onSizeError), std::move(onLoaded), nullptr, kGalleryMaxSize);
        } else if (source == Source::FromPreset_BR) {
          if (auto send = coverLatch_.Guard(ClearCover())) StartRoutine(std::move(*send));
        } else if (source == Source::FromAIimage_Wide) {
          if (auto* function = ui ? ui->GetWorld<IWorldFunction>() : nullptr) function->GoToAIimage();
        }
      });
}

// Works in two requests: the upload yields an address, then the edit request attaches that address
// to the category. If the upload fails, the edit is not sent and the old cover stays.
platform::Routine UI_ContentsUnit_World_Add_Category_Item::SaveCover(std::shared_ptr<platform::Texture> picked,
                                                                     std::string) {
  const std::shared_ptr<const platform::Texture> picture = picked;
  const auto upload = co_await UploadPicture(kUploadType, picture);
  // The record is checked after the wait because InitItem may have cleared it while the upload was
  // running.
  if (AnswerCode(upload) != 0 || !categoryData) co_return;
  const std::string address = upload.reply->img_url;
  const int32_t listKey = categoryData->world_list_key;
  CO_TRY(const auto answer, co_await AskQuietly(&WorldManageRequests::ReqWorldListImageEdit, listKey, address));
  // Only a cover the server took is shown as the category's.
  categoryData->img_url = address;
  // The picked texture is shown directly, without fetching the new address. The rented picture
  // goes back first, so the slot no longer holds the old cover.
  poolUnit.Return();
  if (rawCustomCover) {
    rawCustomCover->texture = picked;
    // White leaves the texture's own colours unchanged, whatever tint the image had before.
    rawCustomCover->color = platform::Color{1, 1, 1, 1};
  }
  // Runs once the new texture is in place, as its proportions may differ from those of the old
  // cover.
  if (ratioFitter) ratioFitter->SetAspectRatioFitter();
  SetShown(objOnCustom, true);
  AnnounceCoverChange();
}

// Sends the same edit request as SaveCover, with a blank address and no upload. The record and the
// view change after the answer, so the next SetData finds no cover and shows the kind's icon.
platform::Routine UI_ContentsUnit_World_Add_Category_Item::ClearCover() {
  if (!categoryData) co_return;
  const int32_t listKey = categoryData->world_list_key;
  const std::string noCover;
  CO_TRY(const auto answer, co_await AskQuietly(&WorldManageRequests::ReqWorldListImageEdit, listKey, noCover));
  categoryData->img_url.clear();
  poolUnit.Return();
  SetShown(objOnCustom, false);
  AnnounceCoverChange();
}

void UI_ContentsUnit_World_Add_Category_Item::AnnounceCoverChange() {
  // The cast gives null both for a missing iUI and for a host that is not an IGameState; no
  // message is sent then.
  if (auto* states = dynamic_cast<IGameState*>(iUI))
    states->SendMessage(RefreshMessage(eRefreshType::WorldDetail), false);
}

std::unique_ptr<GameObject> UI_ContentsUnit_World_Add_Category_Item::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kItemSize;
  auto* item = root->AddComponent<UI_ContentsUnit_World_Add_Category_Item>();
  GameObject* r = root.get();
  item->objOn = parts::Place("ObjOn", r, {}, kIconSize);
  item->imgOnBg = parts::Icon("ImgOnBg", item->objOn, {}, kIconSize);
  item->objOnCustom = parts::Place("ObjOnCustom", item->objOn, {}, kIconSize);
  item->rawCustomCover = parts::WebPicture("RawCustomCover", item->objOnCustom, {}, kIconSize, item->ratioFitter);
  item->objOff = parts::Place("ObjOff", r, {}, kIconSize);
  item->txtNumber = SizedLabel("TxtNumber", r, kNumberPlace, kNumberSize);
  item->txtTitle = SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  item->btnItem = parts::CoverButton("BtnItem", r);
  GameObject* cover = parts::Place("BtnCoverChange", r, kCoverButtonPlace, kCoverButtonSize);
  cover->AddComponent<platform::Image>();
  item->btnCoverChange = cover->AddComponent<platform::Button>();
  // Hidden until SetButtonAction learns the role and shows it to the owner.
  cover->SetActive(false);
  return root;
}

}  // namespace UI
