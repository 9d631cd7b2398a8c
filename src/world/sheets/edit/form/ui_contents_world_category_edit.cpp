/*
 * Holds the fields of a world page's form and turns them into the texts a save needs. InitContent
 * sets the hints for every kind of opening and, for an edit, also fills the fields from a copy of
 * the opener's record, editBase_. From then on each change of a text, a toggle, the MBTI check or
 * the picture goes through RefreshCompleteButton, which lets CheckChanged compare the form with
 * that copy and passes the answer to the state. The state is held weakly, so what depends on it is
 * skipped once it is gone.
 */
#include "world/sheets/edit/form/ui_contents_world_category_edit.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_image_select.h"
#include "app/views/build_view_under.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/device/analytics.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "world/sheets/edit/form/state_world_category_edit.h"
#include "world/sheets/edit/form/ui_contents_world_category_additional_mbti.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::text::Format;

constexpr platform::Vector2 kWidth{960, 0};
constexpr platform::Vector2 kLineSize{900, 80};
constexpr platform::Vector2 kImageSize{900, 500};
constexpr platform::Vector2 kBodySize{900, 600};
constexpr platform::Vector2 kCountSize{200, 40};
constexpr const char* kBlankLine = "\n\n";

ZRInputField* Input(const char* name, GameObject* parent, platform::Vector2 size,
                    platform::text::LineKind lines = platform::text::LineKind::SingleLine) {
  GameObject* go = parts::Place(name, parent, {}, size);
  return ZRInputField::Build(*go, lines);
}

// A name of 13 characters or more shows its first 12 and an ellipsis.
std::string HintName(const std::string& title) {
  // Measured in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
  // as two.
  if (platform::text::Utf16Length(title) < UI_Contents_WorldCategory_Edit::kHintNameCut) return title;
  return platform::text::CutToUtf16Units(title, UI_Contents_WorldCategory_Edit::kHintNameKept) + "...";
}

void SetCounter(platform::Text* text, int length, int limit) {
  if (text) text->text = Format("{0}/{1}", length, limit);
}

}  // namespace

void UI_Contents_WorldCategory_Edit::Awake() {
  Base::Awake();
  if (btnSelectImage) btnSelectImage->onClick().Subscribe(lifetime(), [this] { OnClickSelectImage(); });
}

// Null once the state is gone or when none was given. The pointer does not keep the state alive,
// so ask again for each use and do not store it.
GameState::StateWorldCategoryEdit* UI_Contents_WorldCategory_Edit::State() const {
  return dynamic_cast<GameState::StateWorldCategoryEdit*>(state_.lock().get());
}

// May run more than once on a view: the hints and fields are set again, while the change
// subscriptions are made once. Without a state an empty parameter is used, so the hints still get
// their texts.
void UI_Contents_WorldCategory_Edit::InitContent(IGameUI* iUI, GameState::StateWorldCategoryEdit* state,
                                                 eWorldDetailCategory category, eWorldDetailAddType addType) {
  iUI_ = iUI;
  state_ = state ? state->weak_from_this() : std::weak_ptr<GameState::AbstractGameState>();
  detailCategory = category;
  addType_ = addType;
  const std::shared_ptr<WorldCategoryEditStateParam> param =
      state ? state->Param() : std::make_shared<WorldCategoryEditStateParam>();
  if (mbti) {
    // Hiding the whole block also keeps it out of the saved text, since StrMBTI asks for an active
    // object.
    mbti->gameObject().SetActive(category == eWorldDetailCategory::Character);
    mbti->InitContents([this] {
      // The options appear or vanish with the check, so the layout is redone at once; then the
      // button is refreshed, as the check alone can make the page differ.
      RebuildLayout();
      RefreshCompleteButton();
    });
  }
  SetPlaceholders(param->title);
  // Other kinds start with empty fields and have no record to compare with.
  if (addType != eWorldDetailAddType::Edit) return;

  // The form edits its own copy: the parameter stays as the opener gave it.
  editBase_ = param->editBaseData;
  if (inputTitle) inputTitle->SetText(editBase_.title);
  // A picture picked on this device is shown by its own screen; here it only relabels the button.
  if (!editBase_.img.empty() && txtSelectImage) txtSelectImage->text = TxtMgr::Get("Change_Photo");
  strImagePath.clear();
  if (!editBase_.mbti.empty()) {
    // Runs before the body is trimmed, as the same stored MBTI decides both. The trimmed body in
    // editBase_ is what CheckChanged later compares with the input, so it must match the text
    // shown.
    if (mbti) mbti->SetMbti(editBase_.mbti);
    // The stored body starts with the two line breaks after the MBTI line; a shorter one has nothing to drop.
    editBase_.content.erase(0, std::min<size_t>(2, editBase_.content.size()));
  }
  if (inputIntro) inputIntro->SetText(editBase_.intro);
  if (inputContent) inputContent->SetText(editBase_.content);
  // Subscribed after the fields are filled, so the first filling does not set off comparisons with
  // a half-filled form. The flag keeps a later call from adding a second set.
  if (!watchChanges_) {
    watchChanges_ = true;
    for (ZRInputField* input : {inputTitle, inputIntro, inputContent})
      if (input) input->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { RefreshCompleteButton(); });
    if (mbti) mbti->SetEditModeCallback([this](eMBTI) { RefreshCompleteButton(); });
  }
}

// Builds keys such as "Alert_World_Category_Title_Place". A custom category uses the "Custom"
// keys, whose texts take the shortened name as an argument.
void UI_Contents_WorldCategory_Edit::SetPlaceholders(const std::string& categoryTitle) {
  const bool custom = detailCategory == eWorldDetailCategory::Custom;
  const std::string member = custom ? "Custom" : std::string(NameOf(detailCategory));
  const std::string name = custom ? HintName(categoryTitle) : std::string();
  auto hint = [&](const char* part) {
    const std::string key = std::string("Alert_World_Category_") + part + "_" + member;
    return custom ? TxtMgr::Get(key, name) : TxtMgr::Get(key);
  };
  if (inputTitle) inputTitle->SetPlaceHolderText(hint("Title"));
  if (inputIntro) inputIntro->SetPlaceHolderText(hint("Intro"));
  if (inputContent) inputContent->SetPlaceHolderText(hint("Content"));
}

// Only an edit ties the button to a difference from the record; for other kinds this does nothing.
void UI_Contents_WorldCategory_Edit::RefreshCompleteButton() {
  if (addType_ != eWorldDetailAddType::Edit) return;
  if (auto* state = State()) state->ActiveCompleteButton(CheckChanged());
}

void UI_Contents_WorldCategory_Edit::RebuildLayout() {
  if (scroll && scroll->content())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content()->transform());
}

// Counts each frame instead of on change, so a text set by code shows up too. Intro and body may
// each have several counters, which get the same numbers.
void UI_Contents_WorldCategory_Edit::Update() {
  SetCounter(txtTitleCount, TitleTextLength(), kTitleLimit);
  for (platform::Text* count : txtIntroCounts) SetCounter(count, IntroTextLength(), kIntroLimit);
  for (platform::Text* count : txtContentCounts) SetCounter(count, ContentTextLength(), kContentLimit);
}

// ---- the inputs ---------------------------------------------------------------------------------

bool UI_Contents_WorldCategory_Edit::IsValidLinks() const { return inputTitle && inputContent; }

std::string UI_Contents_WorldCategory_Edit::StrTitle() const { return inputTitle ? inputTitle->Text() : ""; }

std::string UI_Contents_WorldCategory_Edit::StrIntro() const { return inputIntro ? inputIntro->Text() : ""; }

// Empty unless the block exists, is shown for this category and is checked. Otherwise it gives the
// four letters and their description in brackets, the form that SetMbti reads back.
std::string UI_Contents_WorldCategory_Edit::StrMBTI() const {
  if (!mbti || !mbti->gameObject().activeSelf() || !mbti->IsActive()) return "";
  return "[" + mbti->GetSettingString() + "]";
}

// The body as it is saved: with the MBTI on, "[ENFP ...]", two line breaks and the typed text;
// otherwise the typed text alone.
std::string UI_Contents_WorldCategory_Edit::StrContent() const {
  const std::string text = inputContent ? inputContent->Text() : "";
  const std::string line = StrMBTI();
  return line.empty() ? text : line + kBlankLine + text;
}

// The body without the MBTI line but with its two breaks, the shape that InitContent expects in a
// record with an MBTI and trims again.
std::string UI_Contents_WorldCategory_Edit::StrContentOnly() const {
  const std::string text = inputContent ? inputContent->Text() : "";
  return StrMBTI().empty() ? text : kBlankLine + text;
}

std::shared_ptr<platform::Texture> UI_Contents_WorldCategory_Edit::TexSelectImage() const {
  return imgSelect ? imgSelect->texture : nullptr;
}

// CharacterCount is taken to hold one character more than the writer typed, so a count of 1 shows
// as 0. The same goes for the intro and the body.
int UI_Contents_WorldCategory_Edit::TitleTextLength() const {
  return inputTitle ? inputTitle->CharacterCount() - 1 : 0;
}

int UI_Contents_WorldCategory_Edit::IntroTextLength() const {
  return inputIntro ? inputIntro->CharacterCount() - 1 : 0;
}

int UI_Contents_WorldCategory_Edit::ContentTextLength() const {
  return inputContent ? inputContent->CharacterCount() - 1 : 0;
}

// Expects the letters without the opening bracket, so axis 0 is at position 0. A missing block or
// a text that ends too early counts as different.
bool UI_Contents_WorldCategory_Edit::SameMBTI(eMBTI axis, const std::string& letters) const {
  const size_t at = static_cast<size_t>(axis);
  return mbti && at < letters.size() && letters[at] == mbti->LetterOf(axis);
}

// Compares the four letters only; the description after them is ignored, so a reworded one does
// not count as a change.
bool UI_Contents_WorldCategory_Edit::SameMBTI(const std::string& letters) const {
  for (int i = 0; i < UI_Contents_World_Category_Additional_MBTI::kAxisCount; ++i)
    if (!SameMBTI(static_cast<eMBTI>(i), letters)) return false;
  return true;
}

// Compares values, so a change typed and then taken back counts as none. A picked picture is the
// exception: its flag answers true even when all the texts are back as they were.
bool UI_Contents_WorldCategory_Edit::CheckChanged() const {
  if (StrTitle() != editBase_.title) return true;
  // Uses the bare input text, without the MBTI line, because editBase_.content was trimmed to the
  // same shape.
  if ((inputContent ? inputContent->Text() : "") != editBase_.content) return true;
  if (StrIntro() != editBase_.intro) return true;
  if (isImageChanged) return true;
  // Turning the block on for a page without an MBTI is a change, and so is turning it off for a
  // page with one. With both off the letters are not looked at.
  const bool active = mbti && mbti->IsActive();
  if (active != !editBase_.mbti.empty()) return true;
  // The stored letters follow the opening bracket; a text too short to hold them counts as changed.
  return !editBase_.mbti.empty() && !SameMBTI(editBase_.mbti.size() > 1 ? editBase_.mbti.substr(1) : "");
}

// ---- the picture --------------------------------------------------------------------------------

void UI_Contents_WorldCategory_Edit::OnClickSelectImage() {
  if (detailCategory != eWorldDetailCategory::Character) {
    PickFromGallery();
    return;
  }
  auto* popup = iUI_ ? iUI_->ShowUI<UI_Popup_ImageSelect>() : nullptr;
  if (!popup) return;
  popup->SetData(UI_Popup_ImageSelect::eType::Type_WorldCategory);
  // The choice comes later, so the callback is bound to this view as its owner.
  popup->onResult = platform::BindToOwner<UI_Popup_ImageSelect::eType>(
      Ref(), [this](UI_Popup_ImageSelect::eType source) { OnImageSourceChosen(static_cast<int>(source)); });
}

// Takes the choice as a number and acts on three sources; any other one does nothing.
void UI_Contents_WorldCategory_Edit::OnImageSourceChosen(int source) {
  using E = UI_Popup_ImageSelect::eType;
  if (source == static_cast<int>(E::FromQZ_Wide)) {
    platform::Runtime::Instance().device().OpenURL(TxtMgr::Get("vx_dynamic_link"));
    // The log entry still goes out when the state is gone, with blank values for the user and the
    // route.
    auto* state = State();
    IWorldUser* user = state ? state->User() : nullptr;
    IGameApplication* app = state ? state->App() : nullptr;
    FirebaseAgent::Instance().LogEvent(
        "goto_vx_link", std::vector<platform::AnalyticsParameter>{{"user", user ? user->NickNameForTracking() : ""},
                                                                  {"fm_from", app ? app->InflowRoute() : ""}});
  } else if (source == static_cast<int>(E::FromAIimage_Wide)) {
    if (auto* function = iUI_ ? iUI_->GetWorld<IWorldFunction>() : nullptr) function->GoToAIimage();
  } else if (source == static_cast<int>(E::FromAlbum_BL)) {
    PickFromGallery();
  }
}

void UI_Contents_WorldCategory_Edit::PickFromGallery() {
  // The failure notice needs the state to open it, so a failure reported after the state is gone
  // shows nothing.
  Utilities::ShowGallery(
      iUI_, imgSelect,
      [this] {
        if (auto* state = State())
          state->OpenNormalPopup(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
      },
      [this](const std::string& path, std::shared_ptr<platform::Texture> texture) { OnImagePicked(path, texture); },
      nullptr, kImageMaxSize);
}

// A result without a texture leaves the path, the picture and the changed flag as they were.
void UI_Contents_WorldCategory_Edit::OnImagePicked(const std::string& path,
                                                   std::shared_ptr<platform::Texture> texture) {
  if (!texture) return;
  strImagePath = path;
  if (imgSelect) {
    imgSelect->texture = std::move(texture);
    // White leaves the picture's own colours untinted.
    imgSelect->color = platform::Color::White();
  }
  if (txtSelectImage) txtSelectImage->text = TxtMgr::Get("Change_Photo");
  // Fitted after the new texture is in place, so that the old picture's shape is not used.
  if (fitterSelect) fitterSelect->SetAspectRatioFitter();
  // Set before the refresh, because CheckChanged reads it to switch the button on.
  isImageChanged = true;
  RefreshCompleteButton();
}

// The vertical group stacks the children in the order they are made: title, picture, picture
// button, MBTI block, intro and body. Moving a block here therefore moves it on the screen.
std::unique_ptr<GameObject> UI_Contents_WorldCategory_Edit::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kWidth;
  root->AddComponent<platform::VerticalLayoutGroup>();
  auto* view = root->AddComponent<UI_Contents_WorldCategory_Edit>();
  view->inputTitle = Input("InputTitle", root.get(), kLineSize);
  // Made a child of the input, so the group does not give the counter a row of its own.
  view->txtTitleCount = parts::Label("TxtTitleCount", &view->inputTitle->gameObject());
  view->txtTitleCount->transform().sizeDelta = kCountSize;

  GameObject* image = parts::Place("ImgSelect", root.get(), {}, kImageSize);
  view->imgSelect = image->AddComponent<platform::RawImage>();
  view->fitterSelect = image->AddComponent<ImageAspectRatioFitter>();
  view->btnSelectImage = parts::TextButton("BtnSelectImage", root.get(), {}, kLineSize, view->txtSelectImage);
  view->txtSelectImage->text = TxtMgr::Get("Add_Photo");

  view->mbti = BuildViewUnder<UI_Contents_World_Category_Additional_MBTI>(root.get(), "MBTI");

  view->inputIntro = Input("InputIntro", root.get(), kLineSize);
  view->txtIntroCounts.push_back(parts::Label("TxtIntroCount", &view->inputIntro->gameObject()));
  // The only input here that takes several lines; the others use the single-line default.
  view->inputContent = Input("InputContent", root.get(), kBodySize, platform::text::LineKind::MultiLine);
  view->txtContentCounts.push_back(parts::Label("TxtContentCount", &view->inputContent->gameObject()));
  return root;
}

}  // namespace UI
