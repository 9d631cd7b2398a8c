/*
 * Fills, edits and saves the signed-in user's picture and introduction. SetData resets the page to
 * the session's values, CompleteTween then opens the save button, and a source chosen in the album
 * popup leads to the gallery, the preset grid or an outside link. A pick is kept in
 * saveImageFullPath and saveImage until SaveInfos sends it, and those two fields together tell it
 * whether an upload is needed. Answers and popups arrive later, so callbacks are bound to the
 * page's Ref, and two latches guard the save and the preset request separately. isChangedInfo
 * gathers what has to be reported when the page closes.
 */
#include "account/profile/ui_page_my_info_edit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "account/profile/ui_page_my_profile_image.h"
#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/card_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/upload/picture_upload.h"
#include "kit/world/world_restriction_help.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/device/analytics.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;
using Source = UI_Popup_ImageSelect::eType;

// kInputPos and kCountPos are placed inside InputBox; the other positions are placed directly
// under the page root.
constexpr Vector2 kPortraitPos{0, 600};
constexpr Vector2 kPortraitSize{300, 300};
constexpr Vector2 kAlbumPos{120, 480};
constexpr Vector2 kAlbumSize{80, 80};
constexpr Vector2 kNickNamePos{0, 380};
constexpr Vector2 kNickNameSize{900, 60};
constexpr Vector2 kInputPos{0, 0};
constexpr Vector2 kInputBoxPos{0, 200};
constexpr Vector2 kInputBoxSize{900, 200};
constexpr Vector2 kCountPos{380, 70};
constexpr Vector2 kCountSize{140, 40};
constexpr Vector2 kNoticeTitlePos{0, -60};
constexpr Vector2 kNoticeDescPos{0, -120};
constexpr Vector2 kNoticeSize{900, 50};
constexpr Vector2 kSavePos{0, -700};
constexpr Vector2 kSaveSize{900, 120};

HttpConnector& Net() { return HttpConnector::Instance(); }

// Builds one face of the save button, a coloured sheet with its own label, and hands the label
// back through the reference parameter. SetEnableSave later shows one face and hides the other.
GameObject* SaveLook(const char* name, GameObject* button, platform::Color color, platform::Text*& label) {
  GameObject* go = GameObject::Create(name, button);
  go->transform().Stretch();
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  // The face covers the whole button, so it must not catch the tap meant for the button
  // underneath.
  image->raycastTarget = false;
  label = Label("Text", go);
  return go;
}

}  // namespace

void UI_Page_My_InfoEdit::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  // The slot needs texPortrait and ratioFitter, so BuildTemplate must have filled both fields
  // before this runs.
  poolUnit.Bind(ui ? ui->GetWorld<IWorldStorage>() : nullptr, texPortrait, ratioFitter);
  if (textImageNoticeTitle) textImageNoticeTitle->text = TxtMgr::Get("profile_image_notice_title");
  if (textImageNoticeDesc) textImageNoticeDesc->text = TxtMgr::Get("profile_image_notice_desc");
  if (textSaveBtnOn) textSaveBtnOn->text = TxtMgr::Get("BTN_save");
  if (textSaveBtnOff) textSaveBtnOff->text = TxtMgr::Get("BTN_save");
  if (inputDescription) {
    inputDescription->SetPlaceHolderText(TxtMgr::Get("Achieve_Story_Title_Input"));
    inputDescription->SetCharacterLimit(kMaxDescription);
    inputDescription->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) {
      // Until the entry slide ends, typing updates the counter but leaves the save button as it
      // is.
      if (isCompletedTween) SetEnableSave(true);
      ShowCount(text);
    });
  }
  if (btnSave) btnSave->onClick().Subscribe(lifetime(), [this] { OnClickSave(); });
  if (btnAlbum) btnAlbum->onClick().Subscribe(lifetime(), [this] { OnClickAlbum(); });
  // The lambda reads isChangedInfo when the bar is tapped, not when it is bound, so it reports
  // changes made since.
  if (topBar) topBar->onClose = platform::BindToOwner<>(Ref(), [this] { Close(isChangedInfo); });
}

// Works on a copy and drops every carriage return, so "a\r\nb" becomes "a\nb". SetData uses the
// same text for the input and the counter, so the two agree.
std::string UI_Page_My_InfoEdit::StoredDescription(const IWorldUser& user) {
  std::string text = user.UserDescription();
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// Can be called again for another visit: everything the previous visit chose or enabled is put
// back here. The user is kept by address and must outlive its use by this page.
void UI_Page_My_InfoEdit::SetData(IWorldUser& user) {
  iUser = &user;
  const UserPrefs* prefs = user.User();
  if (textNickName) textNickName->text = prefs ? prefs->nickName : std::string();
  poolUnit.Return();
  const std::string profileUrl = prefs ? prefs->profileUrl : std::string();
  // A session without a picture holds the image base itself.
  if (!profileUrl.empty() && profileUrl != Common::Globals::ImageUrl())
    poolUnit.Show(Common::Globals::ImageUrl() + profileUrl, kPortraitMaxSize);
  const std::string stored = StoredDescription(user);
  if (inputDescription) inputDescription->SetText(stored);
  ShowCount(stored);
  // Comes after SetText: if setting the text reports a change while isCompletedTween is still true
  // from an earlier visit, the handler would enable the button, and this line turns it off again.
  SetEnableSave(false);
  isChangedInfo = false;
  isCompletedTween = false;
  // Without clearing both fields, the next save would send a picture chosen in an earlier visit.
  saveImageFullPath.clear();
  saveImage.reset();
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Page_MyInfo_Edit_Title"), true);
}

void UI_Page_My_InfoEdit::CompleteTween() {
  isCompletedTween = true;
  SetEnableSave(true);
}

// Keeps the flag, the two button faces and the button's interactable state in step. Change them
// only through here, since OnClickSave trusts the flag and not the button.
void UI_Page_My_InfoEdit::SetEnableSave(bool enable) {
  saveEnabled_ = enable;
  if (objEnableSave) objEnableSave->SetActive(enable);
  if (objDisableSave) objDisableSave->SetActive(!enable);
  if (btnSave) btnSave->interactable = enable;
}

// Counts UTF-16 units, as the input limit does, not bytes or visible characters: "Hi" shows 2/50,
// and one emoji outside the basic plane adds 2. The 50 in the format is written out, so it has to
// be changed together with kMaxDescription.
void UI_Page_My_InfoEdit::ShowCount(const std::string& text) {
  if (textDescCount)
    textDescCount->text = platform::text::Format("{0}/50", static_cast<int>(platform::text::Utf16Length(text)));
}

// Replaces the session's picture with a chosen one. The slot gives up its own picture before the
// new texture is set. A null texture leaves the portrait empty and skips the fit, which needs a
// picture to work from.
void UI_Page_My_InfoEdit::ShowPortrait(std::shared_ptr<platform::Texture> texture) {
  poolUnit.Return();
  if (texPortrait) texPortrait->texture = std::move(texture);
  if (texPortrait && texPortrait->texture)
    if (ratioFitter) ratioFitter->SetAspectRatioFitter_FitInParent();
}

void UI_Page_My_InfoEdit::OnClickSave() {
  if (!saveEnabled_) return;
  // Guard yields a routine only when the save may go ahead; otherwise the tap ends here.
  if (auto send = saveLatch_.Guard(SaveInfos())) StartRoutine(std::move(*send));
}

// Runs up to three requests in order: upload, picture address, introduction. Each refusal ends the
// routine, so a later request is sent only after the earlier ones were accepted. With no picture
// chosen, only the introduction goes out, even if it was not edited.
platform::Routine UI_Page_My_InfoEdit::SaveInfos() {
  // Read before the first wait, so text typed while a request is out is not part of this save.
  const std::string intro = inputDescription ? inputDescription->Text() : std::string();
  std::string profileUrl;
  // The texture is tested before the path: a gallery pick fills both fields, and its path is a
  // file on the device that must never be sent as the profile address.
  if (saveImage) {
    // A reference of its own keeps the texture alive during the upload, even if another pick
    // replaces saveImage meanwhile.
    const std::shared_ptr<const platform::Texture> picture = saveImage;
    const RequestAnswer<Upload_Ack> upload = co_await UploadPicture(kUploadType, picture);
    // Only a stored picture has an address to save.
    if (const int code = AnswerCode(upload); code != 0) {
      if (iGame) iGame->HandleCommonError(code);
      co_return;
    }
    profileUrl = upload.reply->img_url;
  } else if (!saveImageFullPath.empty()) {
    // A preset already lies on the server, so its relative path is sent without an upload.
    profileUrl = saveImageFullPath;
  }
  if (!profileUrl.empty()) {
    const auto update = co_await Net().Await(&ServiceRequests::ReqMyProfileUpdate, profileUrl);
    // The session keeps its picture until the server keeps the new one.
    if (const int code = AnswerCode(update); code != 0) {
      if (iGame) iGame->HandleCommonError(code);
      co_return;
    }
    if (UserPrefs* prefs = iUser ? iUser->User() : nullptr) prefs->profileUrl = profileUrl;
    // Set before the introduction is sent: if that step is refused and the user goes back, the new
    // picture is still reported.
    isChangedInfo = true;
    // Saved: a later save of the introduction does not send the picture again.
    saveImage.reset();
    saveImageFullPath.clear();
  }
  const auto saved = co_await Net().Await(&ServiceRequests::ReqMyIntroUpdate, intro);
  if (const int code = AnswerCode(saved); code != 0) {
    if (iGame) iGame->HandleCommonError(code);
    co_return;
  }
  if (iUser) iUser->SetUserDescription(intro);
  isChangedInfo = true;
  saveLatch_.Close();
  Close(true);
}

// Runs a copy of the callback, so the function stays alive while it runs even if it clears
// onClickClose or takes the page down. With no callback set, nothing happens.
void UI_Page_My_InfoEdit::Close(bool isUpdated) {
  if (auto close = onClickClose) close(isUpdated);
}

void UI_Page_My_InfoEdit::OnClickAlbum() {
  if (!iGameUI) return;
  // The popup may arrive after the page is gone, so the reference is captured too and checked
  // before the page is touched.
  platform::OwnerRef self = Ref();
  iGameUI->GetUIAsyc<UI_Popup_ImageSelect>([this, self](UI_Popup_ImageSelect* popup) {
    if (!popup || !self.Alive()) return;
    popup->Show();
    popup->SetData(Source::Type_MyInfo);
    popup->onResult = platform::BindToOwner<Source>(self, [this](Source source) { OnSelectSource(source); });
  });
}

void UI_Page_My_InfoEdit::OnSelectSource(Source source) {
  switch (source) {
    case Source::FromQZ_Wide:
      OpenMakerLink();
      return;
    case Source::FromPreset_BR:
      // This latch is separate from the save's, so asking for presets and saving do not block each
      // other.
      if (auto send = presetLatch_.Guard(JobPresets())) StartRoutine(std::move(*send));
      return;
    case Source::FromAlbum_BL: {
      // The failure callback captures only this pointer and uses nothing of the page; the success
      // callback changes the page and is therefore bound to its reference.
      IGameUI* ui = iGameUI;
      const platform::OwnerRef self = Ref();
      Utilities::ShowGallery(
          ui, texPortrait,
          [ui] {
            if (ui)
              ui->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
          },
          platform::BindToOwner<const std::string&, std::shared_ptr<platform::Texture>>(
              self, [this](const std::string& path,
                           std::shared_ptr<platform::Texture> texture) { OnGalleryPicked(path, std::move(texture)); }),
          nullptr, kGalleryMaxSize);
      return;
    }
    default:
      return;
  }
}

void UI_Page_My_InfoEdit::OpenMakerLink() {
  // Only a web address leaves the app; anything else the text table holds is not opened.
  const std::string link = TxtMgr::Get(kMakerLinkKey);
  if (WorldRestrictionHelp::IsWebAddress(link))
    platform::Runtime::Instance().device().OpenURL(link);
  else
    Debug::LogError("The character maker's link is not a web address");
  // The cast gives null when the host is missing or is no IGameApplication; the event is then
  // logged with an empty fm_from. The event is also logged when the link was not opened.
  auto* app = dynamic_cast<IGameApplication*>(iGame);
  FirebaseAgent::Instance().LogEvent(
      "goto_tavik_link",
      std::vector<platform::AnalyticsParameter>{{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                {"fm_from", app ? app->InflowRoute() : std::string()}});
}

platform::Routine UI_Page_My_InfoEdit::JobPresets() {
  const auto answer =
      co_await Net().Await(&ReadingRequests::ReqIllustList, int32_t{kPresetIllustType}, int32_t{kPresetIllustSubtype});
  if (const int code = AnswerCode(answer); code != 0) {
    if (iGame) iGame->HandleCommonError(code);
    co_return;
  }
  // The reply is dereferenced only here, after the answer code has been found to be 0.
  OpenPresets(*answer.reply);
}

// Opens the grid, fills it and then binds its apply callback to this page. If the grid cannot be
// shown, the choice is silently dropped.
void UI_Page_My_InfoEdit::OpenPresets(const IllustList_Ack& reply) {
  auto* presets = iGameUI ? iGameUI->ShowUI<UI_Page_My_ProfileImage>() : nullptr;
  if (!presets) return;
  presets->InitPage(reply.illustlist);
  presets->OnClickApply = platform::BindToOwner<const std::string&, std::shared_ptr<platform::Texture>>(
      Ref(), [this](const std::string& url, std::shared_ptr<platform::Texture> texture) {
        OnPresetChosen(url, std::move(texture));
      });
}

void UI_Page_My_InfoEdit::OnPresetChosen(const std::string& url, std::shared_ptr<platform::Texture> texture) {
  // The url refers to a member of the grid page, so it is copied before DestroyUI below takes that
  // page down.
  saveImageFullPath = url;
  // An earlier gallery pick would otherwise win in SaveInfos and be uploaded instead of this
  // preset.
  saveImage.reset();
  ShowPortrait(std::move(texture));
  isChangedInfo = true;
  if (iGameUI) iGameUI->DestroyUI<UI_Page_My_ProfileImage>();
}

void UI_Page_My_InfoEdit::OnGalleryPicked(const std::string& path, std::shared_ptr<platform::Texture> texture) {
  // A cancelled or busy picker brings no picture and changes nothing.
  if (!texture) return;
  saveImageFullPath = path;
  // Copied here and moved only in the next line, so the pending save and the portrait share one
  // texture.
  saveImage = texture;
  ShowPortrait(std::move(texture));
  isChangedInfo = true;
}

// Drops the portrait's reference and gives back the slot's picture before the base class tears
// down.
void UI_Page_My_InfoEdit::OnDestroy() {
  if (texPortrait) texPortrait->texture.reset();
  poolUnit.Return();
  Base::OnDestroy();
}

// Builds the objects and fills the page's pointers; texts and tap handlers follow in
// InitAfterCreation. The caller owns the returned root, and the page's raw pointers refer to
// objects inside it.
std::unique_ptr<GameObject> UI_Page_My_InfoEdit::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_My_InfoEdit>();
  GameObject* r = root.get();
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  page->texPortrait = WebPicture("TexPortrait", r, kPortraitPos, kPortraitSize, page->ratioFitter);
  GameObject* album = Place("BtnAlbum", r, kAlbumPos, kAlbumSize);
  album->AddComponent<platform::Image>();
  page->btnAlbum = album->AddComponent<platform::Button>();
  page->textNickName = SizedLabel("TextNickName", r, kNickNamePos, kNickNameSize);
  GameObject* box = Place("InputBox", r, kInputBoxPos, kInputBoxSize);
  GameObject* input = Place("InputDescription", box, kInputPos, kInputBoxSize);
  input->AddComponent<platform::Image>();
  page->rtfInput = &input->transform();
  page->inputDescription = ZRInputField::Build(*input, platform::text::LineKind::MultiLine);
  page->textDescCount = SizedLabel("TextDescCount", box, kCountPos, kCountSize);
  page->textImageNoticeTitle = SizedLabel("TextImageNoticeTitle", r, kNoticeTitlePos, kNoticeSize);
  page->textImageNoticeDesc = SizedLabel("TextImageNoticeDesc", r, kNoticeDescPos, kNoticeSize);
  GameObject* save = Place("BtnSave", r, kSavePos, kSaveSize);
  save->AddComponent<platform::Image>();
  page->btnSave = save->AddComponent<platform::Button>();
  // Both faces are built here and share the button's area; SetData makes the first choice between
  // them through SetEnableSave.
  page->objEnableSave = SaveLook("ObjEnableSave", save, {0.25f, 0.4f, 0.95f, 1}, page->textSaveBtnOn);
  page->objDisableSave = SaveLook("ObjDisableSave", save, {0.8f, 0.8f, 0.8f, 1}, page->textSaveBtnOff);
  return root;
}

}  // namespace UI
