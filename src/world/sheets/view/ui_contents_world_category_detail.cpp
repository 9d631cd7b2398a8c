/*
 * Fills the body of a world page from a state param or a refresh message and reports its height to
 * the owner through a callback. Init has to come first, since it hands the picture loader its
 * storage. SetData and RefreshData both hide the block overlays and go through ShowImage, which
 * shows the right overlay pair and starts a routine that reports the height one frame later. With
 * a picture this happens when the load completes, without one at once. existImage_ and blockType
 * carry the state between these steps.
 */
#include "world/sheets/view/ui_contents_world_category_detail.h"

#include <vector>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/ui_contents_novel_page2_1.h"
#include "platform/scene/layout_group.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"
#include "world/sheets/refresh_world_category_detail_message.h"
#include "world/sheets/view/manage_world_category_detail_state_param.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kSize{960, 1200};
constexpr platform::Vector2 kImageSize{960, 600};
constexpr platform::Vector2 kLineSize{900, 60};
constexpr platform::Vector2 kTextSize{900, 300};
constexpr platform::Vector2 kButtonSize{160, 80};

// Keeps empty parts: "a--b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result has at least one element.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Both overloads accept null, so a view with unset widgets can still be filled.
void SetShown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// For a GameObject pointer both overloads match equally well and the plain function wins, so this
// one serves components and switches the object they sit on.
template <class C>
void SetShown(C* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

platform::Button* Button(const char* name, GameObject* parent, platform::Vector2 pos = {}) {
  GameObject* go = parts::Place(name, parent, pos, kButtonSize);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}

}  // namespace

// "2024-03-15 10:20:00" splits into "2024", "03" and "15 10:20:00" and gives "24.03.15". The
// length checks keep both substr calls in range; the month is copied as it stands.
std::string UI_Contents_World_Category_Detail::FormatDate(const std::string& create_dt) {
  if (create_dt.empty()) return "";
  const std::vector<std::string> parts = Split(create_dt, '-');
  if (parts.size() < 3 || parts[0].size() != 4 || parts[2].size() < 2) return "";
  return parts[0].substr(2) + "." + parts[1] + "." + parts[2].substr(0, 2);
}

void UI_Contents_World_Category_Detail::Awake() {
  Base::Awake();
  if (imgMain) imgMain->color = Common::Globals::IMG_LOADING_COLOR;
  if (unitWorldSimple) {
    // The world card stays hidden until SetWorldData has something to put in it.
    unitWorldSimple->gameObject().SetActive(false);
    unitWorldSimple->onClickGotoWorld = [this](int32_t worldKey) { OnClickWorldInfo(worldKey); };
  }
}

void UI_Contents_World_Category_Detail::OnDestroy() {
  // The picture is given back while imgMain and the base are still there to work with.
  picture_.Return(imgMain);
  Base::OnDestroy();
}

// The base set-up runs only while iGameUI is unset, but the world pointers are fetched again on
// each call, and a null iUI clears them.
void UI_Contents_World_Category_Detail::Init(IGameUI* iUI) {
  if (iUI && !iGameUI) InitAfterCreation(iUI);
  iStorage_ = iUI ? iUI->GetWorld<IWorldStorage>() : nullptr;
  iUser_ = iUI ? iUI->GetWorld<IWorldUser>() : nullptr;
  picture_.SetStorage(iStorage_);
  if (unitWorldSimple) unitWorldSimple->InitAfterCreation(iUI);
}

void UI_Contents_World_Category_Detail::HideBlocks() {
  for (int i = 0; i < kPairCount; ++i) {
    SetShown(objBlock[i], false);
    SetShown(objBlockReport[i], false);
    SetShown(objBlockAdmin[i], false);
  }
}

// The pair follows existImage; type 0 shows nothing, 1 the report notice and 2 the admin notice.
// With a picture and type 2, objBlock[1] and objBlockAdmin[1] show and objBlockReport[1] hides.
// The other pair is not touched, so HideBlocks must have run before.
void UI_Contents_World_Category_Detail::SetBlockObj(bool existImage, int type) {
  const int pair = existImage ? 1 : 0;
  SetShown(objBlock[pair], type != 0);
  SetShown(objBlockAdmin[pair], type == 2);
  SetShown(objBlockReport[pair], type == 1);
}

// Gives the earlier picture back and falls to the loading colour first, so that a page change does
// not leave the old page's picture standing. existImage_ stays false until the new picture is
// there.
void UI_Contents_World_Category_Detail::ShowImage(const std::string& img_url, OnShowImage onShowImage) {
  picture_.Return(imgMain);
  if (imgMain) imgMain->color = Common::Globals::IMG_LOADING_COLOR;
  existImage_ = false;
  // A page without picture still reports its height and still gets its overlay, from pair 0.
  if (img_url.empty()) {
    SetShown(objMask, false);
    // Stops a height report still waiting from an earlier call, so the owner is not sized by an
    // outdated one.
    heightRoutine_.Stop();
    heightRoutine_ = StartRoutine(DelayOnShowImageImpl(std::move(onShowImage)));
    SetBlockObj(false, blockType);
    return;
  }
  // The load may finish after this object is gone, so the callback tests the reference before it
  // touches any member.
  platform::ObjectRef self(&gameObject());
  picture_.Load(imgMain, img_url, Ref(), kImageMaxSize, [this, self, onShowImage] {
    if (!self) return;
    SetShown(objMask, true);
    if (fitterMain) fitterMain->SetAspectRatioFitter();
    existImage_ = true;
    heightRoutine_.Stop();
    heightRoutine_ = StartRoutine(DelayOnShowImageImpl(onShowImage));
    // The overlay waits for the picture, because pair 1 lies under objMask. Until then HideBlocks
    // leaves the page without notice.
    SetBlockObj(true, blockType);
  });
}

// Waits a frame so that the changes made in this one can reach the layout before the height is
// read. A body still at its template height of 1200 reports 1200 + 20 = 1220. The callback is
// taken by value, because it has to outlive the caller while the routine is suspended.
platform::Routine UI_Contents_World_Category_Detail::DelayOnShowImageImpl(OnShowImage onShowImage) {
  co_await platform::NextFrame();
  if (onShowImage) onShowImage(transform().sizeDelta.y + kHeightGap);
}

// An empty introduction hides its whole row. The mbti text goes straight in front of the content,
// with no separator added.
void UI_Contents_World_Category_Detail::ShowTexts(const std::string& intro, const std::string& mbti,
                                                  const std::string& content) {
  SetShown(objIntro, !intro.empty());
  if (txtIntro) txtIntro->text = intro;
  if (txtContent) txtContent->text = mbti.empty() ? content : mbti + content;
}

void UI_Contents_World_Category_Detail::SetData(const ManageWorldCategoryDetailStateParam& param,
                                                OnShowImage onShowImage) {
  // Set before ShowImage, which reads it for the overlay, at once when there is no picture.
  blockType = param.block_type;
  HideBlocks();
  ShowImage(param.data.img_url, std::move(onShowImage));
  SetShown(objOfficial, false);
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(param.data.lv);
  if (txtWriter) {
    // Any nonzero block type swaps the nickname for a fixed text at alpha 0.3. The other branch
    // sets alpha back to 1, since the same view may have shown a blocked writer before.
    const bool blocked = param.user_block_type != 0;
    txtWriter->text = blocked ? TxtMgr::Get("Blocked_Nickname") : param.data.nick_nm;
    txtWriter->color.a = blocked ? kBlockedAlpha : 1.f;
  }
  if (txtTitle) txtTitle->text = param.data.title;
  ShowTexts(param.data.intro, param.data.mbti, param.data.content);
  SetShown(objReport, false);
  if (txtDate) txtDate->text = FormatDate(param.create_dt);
  if (param.isShowWorldShortcut)
    SetWorldData(param);
  else
    SetShown(unitWorldSimple, false);
}

// Replaces title, picture and texts. Writer, grade, date, world card and blockType stay from the
// last SetData, so the overlay shown again is the one of that block type.
void UI_Contents_World_Category_Detail::RefreshData(const RefreshWorldCategoryDetailMessage& message,
                                                    OnShowImage onShowImage) {
  HideBlocks();
  if (txtTitle) txtTitle->text = message.title;
  ShowImage(message.img_url, std::move(onShowImage));
  ShowTexts(message.intro, message.mbti, message.content);
}

void UI_Contents_World_Category_Detail::ShowReportButton(bool isShow) { SetShown(btnReport, isShow); }

void UI_Contents_World_Category_Detail::ShowActionButtons(bool isShow) {
  SetShown(btnAccept, isShow);
  SetShown(btnRefuse, isShow);
}

void UI_Contents_World_Category_Detail::ShowEditButtons(bool isShow) {
  SetShown(btnDelete, isShow);
  SetShown(btnEdit, isShow);
}

void UI_Contents_World_Category_Detail::SetWorldData(const ManageWorldCategoryDetailStateParam& param) {
  if (!unitWorldSimple) return;
  unitWorldSimple->gameObject().SetActive(true);
  unitWorldSimple->SetData(param);
}

// Null while a load is running, even if the widget has some texture, because existImage_ turns
// true only when the load completes.
std::shared_ptr<platform::Texture> UI_Contents_World_Category_Detail::Img() const {
  return existImage_ && imgMain ? imgMain->texture : nullptr;
}

void UI_Contents_World_Category_Detail::OnClickWorldInfo(int worldKey) {
  if (!iGame) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = worldKey;
  PushOverCurrent<GameState::StateWorldHome>(*iGame, param);
}

// The caller owns the returned tree; the view's raw pointers point into it and live as long as it
// does.
std::unique_ptr<GameObject> UI_Contents_World_Category_Detail::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_World_Category_Detail>();
  GameObject* root_ = root.get();
  view->objMask = parts::Place("ObjMask", root_, {0, 300}, kImageSize);
  view->imgMain = parts::WebPicture("ImgMain", view->objMask, {}, kImageSize, view->fitterMain);
  for (int i = 0; i < kPairCount; ++i) {
    // Pair 0 hangs from the root because ShowImage hides objMask when there is no picture, which
    // would hide the notice with it. Pair 1 lies under the mask together with the picture.
    GameObject* holder = i == 0 ? root_ : view->objMask;
    const std::string n = std::to_string(i);
    view->objBlock[i] = parts::Place(("ObjBlock_" + n).c_str(), holder, {}, kImageSize);
    view->objBlockReport[i] = parts::Place(("ObjBlockReport_" + n).c_str(), view->objBlock[i], {}, kImageSize);
    view->objBlockAdmin[i] = parts::Place(("ObjBlockAdmin_" + n).c_str(), view->objBlock[i], {}, kImageSize);
    view->btnBlockAskReport[i] = Button("BtnBlockAskReport", view->objBlockReport[i]);
    view->btnBlockAskAdmin[i] = Button("BtnBlockAskAdmin", view->objBlockAdmin[i], {-100, 0});
    view->btnBlockDetailAdmin[i] = Button("BtnBlockDetailAdmin", view->objBlockAdmin[i], {100, 0});
    // Switching the holder off is enough to hide both notices, as they are its children.
    view->objBlock[i]->SetActive(false);
  }

  view->unitWorldSimple = BuildViewUnder<UI_Contents_NovelPage2_1>(root_, "UnitWorldSimple");
  view->txtTitle = parts::SizedLabel("TxtTitle", root_, {0, -20}, kLineSize);
  view->txtDate = parts::SizedLabel("TxtDate", root_, {300, -80}, kLineSize);
  view->imgGrade = parts::Icon("ImgGrade", root_, {-420, -80}, {40, 40});
  view->objOfficial = parts::Place("ObjOfficial", root_, {-380, -80}, {40, 40});
  view->btnWriter = Button("BtnWriter", root_, {-200, -80});
  view->txtWriter = parts::Label("TxtWriter", &view->btnWriter->gameObject());
  view->btnMenu = Button("BtnMenu", root_, {420, -20});
  view->objIntro = parts::Place("ObjIntro", root_, {0, -160}, kLineSize);
  view->txtIntro = parts::SizedLabel("TxtIntro", view->objIntro, {}, kLineSize);
  view->txtContent = parts::SizedLabel("TxtContent", root_, {0, -360}, kTextSize);
  view->objReport = parts::Place("ObjReport", root_, {0, -540}, kLineSize);
  view->btnReport = Button("BtnReport", view->objReport);
  view->btnRefuse = Button("BtnRefuse", root_, {-100, -560});
  view->btnAccept = Button("BtnAccept", root_, {100, -560});
  view->btnDelete = Button("BtnDelete", root_, {-100, -460});
  view->btnEdit = Button("BtnEdit", root_, {100, -460});
  return root;
}

}  // namespace UI
