/*
 * Runs the form on which a user writes one page of a world category: a title, a text and a
 * picture. InitUI and InitUIAddDetail are the two ways in; each sets the category, then writes the
 * guide texts and empties the inputs. A picked picture comes back from the gallery into
 * SetPicture, which leaves the texture in texImage and its path in strImagePath, and Submit reads
 * both. Only InitUIAddDetail sets up sending: it stores a callback that the next button runs, and
 * that callback starts Submit.
 */
#include "world/categories/ui_contents_writing_world_detail.h"

#include <array>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/upload/picture_upload.h"
#include "kit/world/world_writing_detail_owner.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// "#E1DFF5": the empty picture's tint.
constexpr platform::Color kEmptyPicture{225.f / 255.f, 223.f / 255.f, 245.f / 255.f, 1.f};

// The guide keys of a kind: "WC_<prefix>_Title", "_Desc", "_Content", "_Content_Desc", "_Img", "_Img_Desc".
constexpr std::array<const char*, 11> kPrefixes = {"",       "Concept", "Char",    "Place", "Event",  "Religion",
                                                   "Social", "Tech",    "Clothes", "Trans", "Monster"};

// Labels are optional, so a template may leave some out without every caller testing for null.
void Put(platform::Text* label, const std::string& text) {
  if (label) label->text = text;
}

ZRInputField* Input(const char* name, GameObject* parent, Vector2 pos, Vector2 size,
                    platform::text::LineKind lines = platform::text::LineKind::SingleLine) {
  GameObject* go = parts::Place(name, parent, pos, size);
  return ZRInputField::Build(*go, lines);
}

}  // namespace

void UI_Contents_Writing_World_Detail::Awake() {
  platform::Component::Awake();
  if (btnNext)
    btnNext->onClick().Subscribe(lifetime(), [this] {
      // The callback is read at the tap, since InitUIAddDetail sets it later and replaces it on
      // each call.
      if (onClickAddDetail) onClickAddDetail();
    });
  if (btnImage) btnImage->onClick().Subscribe(lifetime(), [this] { OnClickImage(); });
}

void UI_Contents_Writing_World_Detail::Update() {
  // Characters as the user sees them, not bytes.
  auto units = [](const ZRInputField* input) { return input ? input->CharacterCount() - 1 : 0; };
  // Both counters are rebuilt on every Update, so code that changes the inputs, such as
  // ResetInput, need not touch them.
  Put(textListTitleCharCount, TxtMgr::Get("WorldInfo_MemberCount", units(inputListTitle), kTitleMax));
  Put(textContentsCharCount, TxtMgr::Get("WorldInfo_MemberCount", units(inputContents), kContentMax));
}

void UI_Contents_Writing_World_Detail::OnClickImage() {
  // Without an owning screen there is no gallery to open.
  IWorldWritingDetailOwner* owner = currentStateRef.Alive() ? currentState : nullptr;
  if (!owner) return;
  IGameUI* ui = owner->IUI();
  platform::OwnerRef ownerRef = currentStateRef;
  // Two lifetimes matter once the gallery answers: BindToOwner covers this form, and the captured
  // ref covers the screen that opens the popup. Either may have gone by then.
  auto onSizeError = platform::BindToOwner<>(Ref(), [owner, ownerRef] {
    if (ownerRef.Alive())
      owner->OpenNormalPopup(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
  });
  // This answer touches only the form itself, so binding it to the form is enough.
  auto onLoaded = platform::BindToOwner<const std::string&, std::shared_ptr<platform::Texture>>(
      Ref(), [this](const std::string& path, std::shared_ptr<platform::Texture> texture) {
        SetPicture(path, std::move(texture));
      });
  Utilities::ShowGallery(ui, nullptr, std::move(onSizeError), std::move(onLoaded), nullptr, kGalleryMaxSize);
}

void UI_Contents_Writing_World_Detail::SetPicture(const std::string& path, std::shared_ptr<platform::Texture> texture) {
  // Without a texture the former picture, its path and the label all stay as they are.
  if (!texture) return;
  if (texImage) {
    texImage->texture = std::move(texture);
    // White shows the picture in its own colours; the tint of the empty state would otherwise
    // colour it.
    texImage->color = platform::Color{1, 1, 1, 1};
  }
  // A path that isn't empty is what tells Submit that there is a picture to upload.
  strImagePath = path;
  Put(textImage, TxtMgr::Get("Change_Photo"));
}

void UI_Contents_Writing_World_Detail::InitUI(eWorldDetailCategory category, UI_Contents_MainMenuBar* top,
                                              IWorldWritingDetailOwner* owner) {
  uiTop = top;
  if (uiTop) uiTop->SetTitle(TxtMgr::Get("Page_World_Writing_Detail_Title", currentStep, kSteps));
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
  // A null owner leaves the one from an earlier call in place.
  if (owner) {
    currentState = owner;
    // The lifetime ref comes from platform::Owner, not from the interface, hence the cast across.
    // If the cast fails the ref is emptied, so it can't vouch for the new pointer with an earlier
    // owner's life.
    auto* asOwner = dynamic_cast<platform::Owner*>(owner);
    currentStateRef = asOwner ? asOwner->Ref() : platform::OwnerRef{};
  }
  // SetText chooses its texts by categoryType, so the category must be stored first.
  categoryType = category;
  SetText();
  ResetInput();
}

void UI_Contents_Writing_World_Detail::SetText() {
  // The order is title, its description, content, its description, picture, its description. All
  // start empty, so a kind without guide keys blanks the labels and doesn't leave the last
  // category's texts.
  std::array<std::string, 6> texts;
  const auto kind = static_cast<int32_t>(categoryType);
  if (categoryType == eWorldDetailCategory::Custom) {
    // A custom category has no guide texts of its own kind, so the name in strTitle is put into
    // the general ones.
    texts = {TxtMgr::Get("World_Category_Add_Title", strTitle),
             "",
             TxtMgr::Get("World_Category_Add_Content", strTitle),
             TxtMgr::Get("WC_Custom_Content_Desc"),
             TxtMgr::Get("WC_Custom_Img"),
             ""};
  } else if (kind > 0 && kind < static_cast<int32_t>(kPrefixes.size())) {
    // Kind 1 gives "WC_Concept_Title" and its sisters. Kind 0 has an empty prefix and is kept out
    // by the range test above.
    const std::string p = std::string("WC_") + kPrefixes[static_cast<size_t>(kind)];
    texts = {TxtMgr::Get(p + "_Title"),        TxtMgr::Get(p + "_Desc"), TxtMgr::Get(p + "_Content"),
             TxtMgr::Get(p + "_Content_Desc"), TxtMgr::Get(p + "_Img"),  TxtMgr::Get(p + "_Img_Desc")};
  }
  Put(textCategoryTitle, texts[0]);
  Put(textCategoryTitleDesc, texts[1]);
  Put(textCategoryContent, texts[2]);
  Put(textCategoryContentDesc, texts[3]);
  Put(textCategoryImage, texts[4]);
  Put(textCategoryImageDesc, texts[5]);
  // This is the wording for writing step by step; InitUIAddDetail replaces it afterwards.
  Put(textNext, TxtMgr::Get(categoryType == eWorldDetailCategory::Concept ? "Complete" : "Next"));
}

void UI_Contents_Writing_World_Detail::ResetInput() {
  if (inputListTitle) inputListTitle->SetText("");
  if (inputContents) inputContents->SetText("");
  if (texImage) {
    texImage->texture = nullptr;
    texImage->color = kEmptyPicture;
  }
  // The path has to go along with the texture, or Submit would try to upload a picture that is no
  // longer there.
  strImagePath.clear();
  Put(textImage, TxtMgr::Get("Upload_Photo"));
}

void UI_Contents_Writing_World_Detail::InitUIAddDetail(eWorldDetailCategory category, eWorldDetailAddType addType,
                                                       eWorldRole role, UI_Contents_MainMenuBar* top, int32_t worldKey,
                                                       const std::string& title, int32_t) {
  uiTop = top;
  const bool isOwner = role == eWorldRole::Owner;
  if (uiTop) {
    uiTop->SetType(UI_Contents_MainMenuBar::eType::Type_WorldCategoryAdd);
    // Create decides first, whatever the role. For the other add types an owner sees the title for
    // adding and everyone else the one for requesting.
    uiTop->SetTitle(TxtMgr::Get(addType == eWorldDetailAddType::Create ? "Title_Regist_C_Detail"
                                : isOwner                              ? "Title_Add_C_Detail"
                                                                       : "Title_Req_C_Detail"));
  }
  // The name must be in place before SetText, which puts it into a custom category's texts.
  strTitle = title;
  categoryType = category;
  SetText();
  ResetInput();
  // This has to follow SetText, which has just written its own wording to the same label.
  Put(textNext, TxtMgr::Get(isOwner ? "Add" : "Add_Request"));
  // The add type and world key are captured by value, so each tap sends for the world of the
  // latest call. Binding to the form keeps the callback from reaching a destroyed one.
  onClickAddDetail = platform::BindToOwner<>(Ref(), [this, addType, worldKey] {
    // Guard can give back nothing, and then the tap starts no routine.
    if (auto send = submitLatch_.Guard(Submit(addType, worldKey))) StartRoutine(std::move(*send));
  });
}

// Uploads the picture if there is one, then asks the server to create the category with this page.
// The order is fixed, because the request carries the address that the upload returns.
platform::Routine UI_Contents_Writing_World_Detail::Submit(eWorldDetailAddType addType, int32_t worldKey) {
  std::string address;
  if (!strImagePath.empty()) {
    // The shared pointer keeps the texture alive during the upload, even if ResetInput clears the
    // widget meanwhile.
    const std::shared_ptr<const platform::Texture> picture = texImage ? texImage->texture : nullptr;
    const auto upload = co_await UploadPicture(kUploadType, picture);
    // A failed upload ends the whole send, so no category is created without the picture the user
    // chose. The inputs stay filled.
    if (AnswerCode(upload) != 0) co_return;
    // Without a picture this line is never reached and the request carries an empty address.
    address = upload.reply->img_url;
  }
  // Only a new category takes its first page here; other kinds of add send nothing more.
  if (addType != eWorldDetailAddType::Create) co_return;
  // Named first: GCC 12 mishandles temporaries in an awaited call's arguments.
  const int32_t catalogKey = static_cast<int32_t>(categoryType);
  // The texts are read after the upload, so the request carries what the fields hold then, not
  // what they held at the tap.
  const std::string title = strTitle;
  const std::string listTitle = inputListTitle ? inputListTitle->Text() : std::string();
  const std::string content = inputContents ? inputContents->Text() : std::string();
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldListAdd, kAddListType, worldKey,
                                                               catalogKey, title, listTitle, content, address);
  // ok() is tested before reply is used. The completion callback runs only when the call went
  // through and the server also reports err 0.
  if (answer.ok() && answer.reply->result.err == 0 && onCompleteAddDetail) onCompleteAddDetail();
}

// Builds the form's tree and gives the view pointers into it. The root owns everything, so those
// pointers last as long as the tree.
std::unique_ptr<GameObject> UI_Contents_Writing_World_Detail::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Contents_Writing_World_Detail>();
  GameObject* r = root.get();
  GameObject* scroll = GameObject::Create("Scroll", r);
  scroll->transform().Stretch();
  view->scroll = scroll->AddComponent<platform::ScrollRect>();
  GameObject* content = GameObject::Create("Content", scroll);
  view->textCategoryTitle = parts::Label("TextCategoryTitle", content, {0, 600});
  view->textCategoryTitleDesc = parts::Label("TextCategoryTitleDesc", content, {0, 550});
  view->inputListTitle = Input("InputListTitle", content, {0, 480}, {900, 80});
  view->textListTitleCharCount = parts::Label("TextListTitleCharCount", content, {400, 420});
  view->textCategoryContent = parts::Label("TextCategoryContent", content, {0, 350});
  view->textCategoryContentDesc = parts::Label("TextCategoryContentDesc", content, {0, 300});
  view->inputContents = Input("InputContents", content, {0, 150}, {900, 240}, platform::text::LineKind::MultiLine);
  view->textContentsCharCount = parts::Label("TextContentsCharCount", content, {400, 10});
  view->textCategoryImage = parts::Label("TextCategoryImage", content, {0, -60});
  view->textCategoryImageDesc = parts::Label("TextCategoryImageDesc", content, {0, -110});
  GameObject* image = parts::Place("BtnImage", content, {0, -280}, {400, 260});
  // The picture and its button sit on one object, so tapping the picture itself opens the gallery.
  view->texImage = image->AddComponent<platform::RawImage>();
  view->btnImage = image->AddComponent<platform::Button>();
  view->textImage = parts::Label("TextImage", image);
  // The next and previous buttons hang on the root and not on Content, which keeps them out of the
  // scrolled part.
  GameObject* next = parts::Place("BtnNext", r, {250, -900}, {400, 120});
  next->AddComponent<platform::Image>();
  view->btnNext = next->AddComponent<platform::Button>();
  view->objNextButtonOn = parts::Place("ObjNextButtonOn", next, {}, {400, 120});
  view->objNextButtonOff = parts::Place("ObjNextButtonOff", next, {}, {400, 120});
  // Both looks cover the same area, so one has to be hidden; the button starts in its on look.
  view->objNextButtonOff->SetActive(false);
  view->textNext = parts::Label("TextNext", next);
  GameObject* prev = parts::Place("BtnPrev", r, {-250, -900}, {400, 120});
  prev->AddComponent<platform::Image>();
  view->btnPrev = prev->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
