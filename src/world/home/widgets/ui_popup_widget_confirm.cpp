/*
 * Turns a confirm tap into a ResultData for the page, and unlocks paid rows before they are used.
 * Confirm runs in a fixed order: validation per category, the place check, then either a direct
 * HandOver or a routine that uploads a picture or creates a vote first. HandOver is the single
 * exit to the page, so a refusal or failed request simply never reaches it and the editor's choice
 * stays as it was. Unlocking asks with a popup, then takes the ad or coin path; both publish the
 * purchase before running the caller's completion with true.
 */
#include <string>
#include <utility>

#include "app/controls/ui_contents_input_field_bottom.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/tables/e_widget_type.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/http_connector.h"
#include "net/upload_requests.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "world/home/i_widget_pair_list_unit.h"
#include "world/home/i_world_home.h"
#include "world/home/ui_contents_unit_widget_item.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_vote.h"
#include "world/home/widgets/widget_text_style.h"
#include "world/home/world_item_purchase_message.h"

// The editor's confirm (validation, the place check, uploads, the vote creation) and the unlocks of paid rows.

namespace UI {

namespace {

using platform::text::Format;

// Pay types are compared by order as well as by value: anything below this one counts as free in
// ShouldBuyWidget.
constexpr int32_t kPayTypeAds = 1;
constexpr int32_t kPayTypeCoin = 2;
constexpr float kToastSeconds = 2.0f;

// The upload request with a texture, picked out of its overloads.
using UploadTexture = void (*)(int32_t, std::shared_ptr<const platform::Texture>, const std::string&,
                               std::function<void(const Upload_Ack&)>, HttpConnector::ErrorHandler);

}  // namespace

// ---- unlocking -------------------------------------------------------------------------------------------------

void UI_Popup_Widget::ShouldBuyWidget(UI_ContentsUnit_WidgetItem* unit, Completion onComplete) {
  // A shared copy of the row, not the cell, goes into the callbacks, so the purchase stays on the
  // row that was tapped however long the popup or the ad takes.
  const Row row = unit->WidgetData();
  // Free and already paid rows complete at once with false, meaning nothing was bought just now.
  // For example, pay_type 0 passes here, as does pay_type 2 with isPaid_Mod set; pay_type 2
  // without it goes on to the coin popup.
  if (row->pay_type < kPayTypeAds || row->isPaid_Mod) {
    onComplete(false);
    return;
  }
  if (!iGameUI) return;
  if (row->pay_type == kPayTypeAds) {
    iGameUI->OpenPopupOnlyTitleYesOrNo(
        TxtMgr::Get("Popu_Buy_Ads_Item"), TxtMgr::Get("Btn_See_Ads"), TxtMgr::Get("Popup_cancel"),
        platform::BindToOwner<ePopupResult>(Ref(), [this, row, onComplete](ePopupResult result) {
          // Declining ends here without a call to onComplete, so the caller gets no signal of a
          // cancel and must not wait for one.
          if (result != ePopupResult::Yes) return;
          auto* functions = iGameUI->GetWorld<IWorldFunction>();
          if (!functions) return;
          const int32_t worldKey = iHome ? iHome->WorldKey() : 0;
          functions->WatchRewardAds(row->item_key, worldKey, platform::BindToOwner<>(Ref(), [this, row, onComplete] {
                                      PublishPurchase(*row);
                                      onComplete(true);
                                      iGameUI->ShowToastMessage(TxtMgr::Get("Complete_Buy_Item"), kToastSeconds);
                                    }));
        }));
    return;
  }
  if (row->pay_type == kPayTypeCoin) {
    iGameUI->OpenPopupOnlyTitleYesOrNo(
        TxtMgr::Get("Popu_Buy_Item"), TxtMgr::Get("Btn_Buy"), TxtMgr::Get("Popup_cancel"),
        platform::BindToOwner<ePopupResult>(Ref(), [this, row, onComplete](ePopupResult r) {
          if (r == ePopupResult::Yes) StartRoutine(BuyWidgetImpl(row, onComplete));
        }));
    return;
  }
  // Any other pay type, such as 3, is only logged: the row stays locked and onComplete does not
  // run.
  Debug::Log(Format("{0} is not managed!!!!", row->pay_type));
}

// Row and completion are taken by value because the coroutine outlives the popup callback that
// started it; references would dangle after the first co_await.
platform::Routine UI_Popup_Widget::BuyWidgetImpl(Row row, Completion onComplete) {
  RequestCover cover(iGameUI);
  const int32_t worldKey = iHome ? iHome->WorldKey() : 0;
  // No error handler: a failed transfer takes the request layer's Retry popup; a refusal comes back as a reply.
  const ItemBuy_Ack reply =
      co_await HttpConnector::Instance().AwaitReply(&WorldManageRequests::ReqWorldBuyItem, row->item_key, worldKey);
  cover.Lift();
  // A refused purchase leaves before the coins, the message and the completion, so the row stays
  // locked.
  if (reply.result.err != 0) {
    if (iGame) iGame->HandleCommonError(reply.result.err);
    co_return;
  }
  // The new balance is the one in the reply; the price is not subtracted locally.
  if (iUser) iUser->SetCoin(reply.coin);
  PublishPurchase(*row);
  onComplete(true);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Complete_Buy_Item"), kToastSeconds);
  FirebaseAgent::Instance().LogEvent("widget_item_buy", {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                         {"item_key", static_cast<int64_t>(row->item_key)},
                                                         {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
}

void UI_Popup_Widget::PublishPurchase(const WorldWidgetData& row) {
  WorldItemPurchaseMessage message;
  message.world_key = iHome ? iHome->WorldKey() : 0;
  message.item_key = row.item_key;
  platform::MessageBroker::Default().Publish(message);
}

// ---- confirm ---------------------------------------------------------------------------------------------------

bool UI_Popup_Widget::CheckValidData() {
  // Always returns false, so a case can show its popup and fail in one statement.
  auto refuse = [this](const char* key) {
    if (iGameUI && key) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get(key));
    return false;
  };
  // The table data is part of the test because the Date case reads its type through the pointer
  // without checking again.
  const bool hasPreview = currentWidget && currentWidget->TableData();
  switch (category) {
    case eWidgetCategory::Text: {
      if (!hasPreview) return false;
      const std::string text =
          inputFieldBottom && inputFieldBottom->InputField() ? inputFieldBottom->InputField()->Text() : std::string();
      // Blanks are text: a widget of only blanks may be saved.
      if (text.empty()) return refuse("Invalid_Input_Detail");
      return true;
    }
    case eWidgetCategory::Image:
      if (!hasPreview) return false;
      if (!currentWidget->HasAllInputValue()) return refuse("Invalid_Input_Detail");
      return true;
    case eWidgetCategory::Vote:
      return CheckValidVote();
    case eWidgetCategory::Date: {
      if (!hasPreview) return false;
      if (!currentWidget->HasAllInputValue()) return refuse("Invalid_Input_Detail");
      // The attendance and visitor widgets stand once on a home.
      const int32_t type = currentWidget->TableData()->type;
      // Stays null for other date types, which then pass without asking the home.
      const char* refusal = nullptr;
      if (type == static_cast<int32_t>(eWidgetType::Daily)) refusal = "Invalid_Daily_Widget";
      if (type == static_cast<int32_t>(eWidgetType::Visit_Today)) refusal = "Invalid_Today_Widget";
      if (type == static_cast<int32_t>(eWidgetType::Visit_Total)) refusal = "Invalid_Total_Widget";
      if (refusal && iHome && iHome->HasWidget(type)) return refuse(refusal);
      return true;
    }
    case eWidgetCategory::Theme:
      if (!currentUnit || !currentUnit->WidgetData()) return false;
      // Choosing the theme already in themeKey is refused: with themeKey 7, a cell with id 7 stops
      // here and one with id 8 passes.
      if (currentUnit->WidgetData()->id == themeKey) return refuse("Nothing_Changed_Theme");
      return true;
    // Backgrounds arrive here and pass; their test for an unchanged choice is made in
    // OnClickConfirm.
    default:
      return true;
  }
}

bool UI_Popup_Widget::CheckValidVote() {
  if (!currentWidget || !currentWidget->HasAllInputValue()) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Invalid_Input_Detail"));
    return false;
  }
  // The end time counts only while its option is on. The comparison is strict, so an end time
  // equal to now is still accepted.
  if (IsVoteEndTimeOn() &&
      platform::text::CompareDateTime(GetVoteEndTime(), platform::Runtime::Instance().LocalNow()) < 0) {
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("Vote_Time_Error"), TxtMgr::Get("Vote_Time_Error_Desc"));
    return false;
  }
  return true;
}

void UI_Popup_Widget::OnClickConfirm() {
  if (!CheckValidData()) {
    Debug::Log("CheckValidData is false!");
    return;
  }
  // Backgrounds and themes take no place on the page and skip this check. For the four placed
  // categories, validation has already made sure that currentWidget is not null.
  const bool placed = category == eWidgetCategory::Text || category == eWidgetCategory::Image ||
                      category == eWidgetCategory::Vote || category == eWidgetCategory::Date;
  if (placed && (!iHome || !iHome->HasAvailablePlace(currentWidget, OriginalWidget()))) {
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("No_Place_Title"), TxtMgr::Get("No_Place_Desc"));
    return;
  }
  ResultData result;
  result.category = category;
  result.widget = currentWidget;
  result.originalWidget = OriginalWidget();
  switch (category) {
    case eWidgetCategory::Bg: {
      std::shared_ptr<platform::Texture> texture = imgBgPreview ? imgBgPreview->texture : nullptr;
      const std::string shownName = texture ? texture->name : std::string();
      // The two flags are opposites: bgOptionOn means one background for all pages, isMultipleBg
      // means separate ones. With isMultipleBg true and the option off, !bgOptionOn is true and
      // the setting is unchanged. The popup needs the same picture name too, and an empty original
      // name never counts as unchanged.
      if (!originalBgTextureName.empty() && originalBgTextureName == shownName && isMultipleBg == !bgOptionOn) {
        if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Changed_Nothing"));
        return;
      }
      result.texture = texture;
      result.bgTableId = bgTableId;
      result.isMultipleBg = !bgOptionOn;
      // A non-zero table id identifies the background by itself, so no upload is needed; with 0
      // the picture is uploaded first.
      if (bgTableId != 0) {
        HandOver(std::move(result));
        return;
      }
      StartRoutine(UploadBgImpl(std::move(result), texture));
      return;
    }
    case eWidgetCategory::Text:
      result.text =
          inputFieldBottom && inputFieldBottom->InputField() ? inputFieldBottom->InputField()->Text() : std::string();
      HandOver(std::move(result));
      return;
    case eWidgetCategory::Image: {
      UI_Widget_Image* image = CurrentImage();
      if (!image) return;
      // A picture that already has a URL is not sent again. UploadImageImpl stores the URL in the
      // widget, so a second confirm after a successful upload takes this branch.
      if (!image->ImageUrl().empty()) {
        HandOver(std::move(result));
        return;
      }
      if (image->Image()) StartRoutine(UploadImageImpl(std::move(result), image));
      return;
    }
    case eWidgetCategory::Vote:
      // Only a new vote is created here; an edited one goes straight to the page.
      if (result.originalWidget) {
        HandOver(std::move(result));
        return;
      }
      if (UI_Widget_Vote* vote = CurrentVote()) StartRoutine(SaveVoteImpl(std::move(result), vote));
      return;
    case eWidgetCategory::Date:
      HandOver(std::move(result));
      return;
    case eWidgetCategory::Theme:
      if (!currentUnit || !currentUnit->WidgetData()) return;
      // The world's theme changes only when the page has saved it; a save that fails leaves a confirm that can be
      // tried again.
      result.themeKey = currentUnit->WidgetData()->id;
      HandOver(std::move(result));
      return;
    default:
      Debug::Log(Format("[{0}] is not managed!!", static_cast<int>(category)));
      HandOver(std::move(result));
      return;
  }
}

// The callback gets a reference to this local result, so a receiver must copy whatever it keeps
// after returning.
void UI_Popup_Widget::HandOver(ResultData result) {
  if (onClickConfirm) onClickConfirm(result);
}

// A failed transfer of either upload gets the common error handling with its code, so the cover comes down and the
// editor keeps the picture for another confirm.
platform::Routine UI_Popup_Widget::UploadBgImpl(ResultData result, std::shared_ptr<platform::Texture> texture) {
  RequestCover cover(iGameUI);
  const RequestAnswer<Upload_Ack> answer = co_await HttpConnector::Instance().Await(
      static_cast<UploadTexture>(&UploadRequests::ReqUploadImage), kUploadTypeBg,
      std::shared_ptr<const platform::Texture>(texture), std::string());
  cover.Lift();
  // Folds three outcomes into one code: the reply's own result, the transfer error's code, or -1
  // when there is neither, so that last case cannot pass for success.
  const int err = answer.ok() ? answer.reply->result.err : (answer.error ? answer.error->result_code : -1);
  if (err != 0) {
    if (iGame) iGame->HandleCommonError(err);
    co_return;
  }
  // For an uploaded background, the text field carries the image URL.
  result.text = answer.reply->img_url;
  HandOver(std::move(result));
}

platform::Routine UI_Popup_Widget::UploadImageImpl(ResultData result, UI_Widget_Image* image) {
  // Taken before the wait, since the raw image pointer cannot tell whether its object was
  // destroyed meanwhile.
  platform::ObjectRef imageObject(&image->gameObject());
  RequestCover cover(iGameUI);
  const RequestAnswer<Upload_Ack> answer = co_await HttpConnector::Instance().Await(
      static_cast<UploadTexture>(&UploadRequests::ReqUploadImage), kUploadTypeImage,
      std::shared_ptr<const platform::Texture>(image->Image()), std::string());
  cover.Lift();
  const int err = answer.ok() ? answer.reply->result.err : (answer.error ? answer.error->result_code : -1);
  if (err != 0) {
    if (iGame) iGame->HandleCommonError(err);
    co_return;
  }
  // With the preview gone, result.widget would dangle, so nothing is handed over.
  if (!imageObject) co_return;
  // Unlike a background, the URL goes into the widget itself, and result.text stays empty.
  image->SetImageUrl(answer.reply->img_url);
  HandOver(std::move(result));
}

platform::Routine UI_Popup_Widget::SaveVoteImpl(ResultData result, UI_Widget_Vote* vote) {
  RequestCover cover(iGameUI);
  const bool saved = co_await SaveVoteWidgetImpl(vote);
  cover.Lift();
  // When creation fails, the page is not told and the vote preview remains for another confirm.
  if (saved) HandOver(std::move(result));
}

}  // namespace UI
