/*
 * Fills and runs the panel that shows a world's details. Initialize takes the needed interfaces
 * from the game and has to come before SetData, which fills the widgets once and starts loading
 * the cover and the contract logo. SetData also keeps the values that the button handlers later
 * pass to other screens and popups. The two pictures are rented from the world storage and arrive
 * later through callbacks. They go back when replaced and when the panel is destroyed.
 */
#include "world/home/home/ui_contents_world_details.h"

#include <string>

#include "account/profile/state_other_user_info.h"
#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_h.h"
#include "app/views/extension_methods.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/world/world_home_links.h"
#include "kit/world/world_image_address.h"
#include "kit/world/world_restriction_help.h"
#include "net/http_connector.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"
#include "world/community/members/state_world_members.h"
#include "world/community/members/world_members_state_param.h"
#include "world/home/home/ui_popup_world_level_info.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Dims the name of a blocked writer to three tenths of full opacity.
constexpr float kBlockedWriterAlpha = 0.3f;
constexpr float kTweenSeconds = 0.2f;
// The box opens from nine tenths of its size; z stays at 1 because the panel is flat.
constexpr platform::Vector3 kTweenFromScale{0.9f, 0.9f, 1};
// The hashtag search opens without its slide and on top of the panel's screen.
constexpr int kTagSearchCommand = 9;
constexpr Vector2 kBoxSize{960, 1600};
constexpr Vector2 kCoverSize{960, 540};
constexpr Vector2 kCoverPlace{0, 500};
constexpr Vector2 kCloseSize{100, 100};
constexpr Vector2 kClosePlace{420, 740};
constexpr Vector2 kLineSize{880, 70};
constexpr Vector2 kSmallSize{280, 70};
constexpr Vector2 kIconSize{60, 60};
// Shared by the level group and the original and contract badges. They can overlap because SetData
// shows exactly one of the three.
constexpr Vector2 kBadgePlace{-360, 180};
constexpr Vector2 kTitlePlace{0, 180};
constexpr Vector2 kLevelPlace{-300, 90};
constexpr Vector2 kWriterPlace{0, 90};
constexpr Vector2 kMemberPlace{300, 90};
constexpr Vector2 kSummaryPlace{0, -80};
constexpr Vector2 kSummarySize{880, 260};
constexpr float kTagRowY = -260;
constexpr float kTagSpacing = 180;
constexpr Vector2 kTagSize{170, 60};
constexpr Vector2 kLogoPlace{0, -380};
constexpr Vector2 kLogoSize{300, 80};
constexpr Vector2 kRestrictPlace{0, -560};
constexpr Vector2 kRestrictSize{880, 240};

// The third kind besides original and contract worlds. It decides whether level, grade and member
// limit appear and whether the writer can be tapped.
bool IsOrdinary(bool isOriginal, bool isContract) { return !isOriginal && !isContract; }

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Switches the object that carries the component, so its children go with it: hiding a tag's
// button hides its text too.
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}

GameObject* Place(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

platform::Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
  return Place(name, parent, pos, size)->AddComponent<platform::Text>();
}

platform::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = Place(name, parent, pos, size);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}

platform::Image* Icon(const std::string& name, GameObject* parent, Vector2 pos) {
  auto* image = Place(name, parent, pos, kIconSize)->AddComponent<platform::Image>();
  image->raycastTarget = false;
  return image;
}

}  // namespace

UI_Contents_World_Details::~UI_Contents_World_Details() = default;

// A null game, or one that does not implement an interface, leaves that pointer null, so the
// methods that use these pointers check them first. The two GetWorld calls need their own check
// because they are made through game itself.
void UI_Contents_World_Details::Initialize(IGame* game) {
  iGame = game;
  iGameState = dynamic_cast<IGameState*>(game);
  iGameUI = dynamic_cast<IGameUI*>(game);
  iApp = dynamic_cast<IGameApplication*>(game);
  iWorldStorage = game ? game->GetWorld<IWorldStorage>() : nullptr;
  iWorldUser = game ? game->GetWorld<IWorldUser>() : nullptr;
}

void UI_Contents_World_Details::SetData(const WorldViewHomeStructure& data,
                                        const std::vector<WorldTagStructure>* tagList, int32_t worldKey_,
                                        const std::string& worldTitle, int32_t worldTypeForGA) {
  // The panel is filled once: while isSetData is set, a later call changes nothing, even for
  // another world.
  if (isSetData) return;
  worldKey = worldKey_;
  world_title = worldTitle;
  world_type_for_GA = worldTypeForGA;
  // The tags are copied because OnClickTag reads them long after the caller's list may be gone. A
  // null list counts as empty.
  tagData = tagList ? *tagList : std::vector<WorldTagStructure>{};
  worldLevel = data.lv;
  // The real name is kept even when the blocked text is displayed below, because OnClickWriter
  // looks the user up by it.
  nickName = data.nick_nm;
  isSetData = true;

  LoadCover(data.img_url);

  // Type 1 is an original world and type 2 a contract one; any other value makes it ordinary.
  isOriginalWorld = data.original_type == 1;
  isContractUser = data.original_type == 2;
  const bool ordinary = IsOrdinary(isOriginalWorld, isContractUser);
  SetShown(objOriginal, isOriginalWorld);
  SetShown(objWith, isContractUser);
  SetShown(objLevel, ordinary);

  SetText(textTitle, data.title);
  if (textWriter) {
    const bool blocked = data.user_block_type != 0;
    textWriter->text = blocked ? TxtMgr::Get("Blocked_Nickname") : data.nick_nm;
    // The opacity is set in both cases, so an unblocked name is fully opaque whatever the text had
    // before.
    textWriter->color.a = blocked ? kBlockedWriterAlpha : 1.0f;
  }

  // Level and user grade belong to ordinary worlds. For the others the grade icon is hidden here,
  // and the level went with objLevel above.
  if (ordinary) {
    SetText(textLevel, TxtMgr::Get("Level_Lv_Lower", data.lv));
    if (imgLevel && iGameUI) imgLevel->sprite = iGameUI->GetWorldGradeSprite(data.lv);
    SetShown(imgGrade, true);
    if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(data.user_lv);
  } else {
    SetShown(imgGrade, false);
  }
  if (btnWriter) btnWriter->interactable = ordinary;

  isPersonal = data.personal_type == 1;
  if (isPersonal) {
    if (imgMemberIcon && iGameUI) imgMemberIcon->sprite = iGameUI->GetSprite("icon_world alone");
    SetText(textMember, TxtMgr::Get("Title_Personal_World"));
  } else {
    if (imgMemberIcon && iGameUI) imgMemberIcon->sprite = iGameUI->GetSprite("icon_member");
    // An ordinary world shows its count together with its limit, while original and contract
    // worlds show the count alone.
    SetText(textMember, ordinary ? TxtMgr::Get("WorldInfo_MemberCount", data.usercnt, data.limitcnt)
                                 : ETCExtension::ToOriginalMemberCount(data.usercnt));
  }
  // A personal world has no member list to open. OnClickMemberCount checks the same flag again.
  if (btnMemberCount) btnMemberCount->interactable = !isPersonal;

  // The data is const, so the line ends are changed in a copy: "a\rb" becomes "a\nb".
  std::string summary = data.content;
  for (char& c : summary)
    if (c == '\r') c = '\n';
  SetText(textSummary, summary);

  // Slots without a tag are hidden and tags beyond the last slot are not shown. With two tags,
  // slots 0 and 1 appear. Slot j shows tag j, which lets OnClickTag use the slot's index for
  // tagData.
  for (size_t j = 0; j < tags.size(); ++j) {
    const bool shown = tagList && j < tagList->size();
    SetShown(tags[j].btnMain, shown);
    if (shown) SetText(tags[j].txtName, "# " + (*tagList)[j].tag);
  }

  // The logo area needs both a contract world and an address. LoadContractLogo shows it once the
  // picture has arrived.
  if (isContractUser && !data.logo_img_url.empty())
    LoadContractLogo(data.logo_img_url);
  else
    SetShown(objContractLogo, false);

  // Type 1 is an automatic block and type 2 one by an administrator; other values hide the whole
  // area.
  const bool restricted = data.block_type == 1 || data.block_type == 2;
  SetShown(objRestrict, restricted);
  if (restricted) {
    const bool byAdmin = data.block_type == 2;
    SetText(textRestrictTitle, TxtMgr::Get(byAdmin ? "Desc_Block_Admin" : "Desc_Block_Auto"));
    SetText(textRestrictDesc, TxtMgr::Get(byAdmin ? "Desc_Block_Auto_1" : "Block_Ask_0"));
    // A reason can be asked for when an administrator set the block, while the inquiry button is
    // there for both kinds.
    SetShown(btnRestrictReason, byAdmin);
    SetShown(btnInquiry, true);
  }
}

// The tween is rewound before it plays, so a second opening shows the same animation as the first.
void UI_Contents_World_Details::Show() {
  Base::Show();
  if (!tweenScale) return;
  tweenScale->ResetToBeginning();
  tweenScale->PlayForward();
}

void UI_Contents_World_Details::Hide() { Base::Hide(); }

void UI_Contents_World_Details::SetBg(std::shared_ptr<platform::Sprite> sprite) {
  if (imgBg) imgBg->sprite = std::move(sprite);
}

void UI_Contents_World_Details::SetThemeColor(platform::Color color) {
  for (platform::Text* text : {textTitle, textWriter, textMember, textSummary})
    if (text) text->color = color;
}

// Null until the cover has arrived, and again after ReturnCover.
std::shared_ptr<platform::Texture> UI_Contents_World_Details::CoverTexture() const {
  return poolUnit ? poolUnit->texture : nullptr;
}

// Has to run after the widget fields are set: bind skips a null button, which would then stay
// without its handler.
void UI_Contents_World_Details::Awake() {
  Base::Awake();
  // A placeholder tint for the time without a picture; LoadCover changes it to white when the
  // texture arrives.
  if (imgCover) imgCover->color = Common::Globals::IMG_LOADING_COLOR;
  SetText(textContractTitle, TxtMgr::Get("Contract_Title"));
  auto bind = [this](platform::Button* button, auto handler) {
    if (button) button->onClick().Subscribe(lifetime(), handler);
  };
  bind(btnClose, [this] { Hide(); });
  bind(btnMemberCount, [this] { OnClickMemberCount(); });
  bind(btnLevel, [this] { OnClickLevel(); });
  bind(btnWriter, [this] { OnClickWriter(); });
  bind(btnInquiry, [this] { OnClickInquiry(); });
  bind(btnRestrictReason, [this] { OnClickRestrictReason(); });
  // The index is captured by value, so each button keeps its own number after the loop has moved
  // on.
  for (size_t i = 0; i < tags.size(); ++i) bind(tags[i].btnMain, [this, i] { OnClickTag(static_cast<int>(i)); });
}

// Besides giving the pictures back, this raises both generations, so a rental still under way no
// longer matches. It comes before the base class's own teardown.
void UI_Contents_World_Details::OnDestroy() {
  ReturnCover();
  ReturnContractLogo();
  Base::OnDestroy();
}

// Each rental carries the generation it was made for; a picture arriving after the panel asked for another
// goes straight back.
void UI_Contents_World_Details::LoadCover(const std::string& imgUrl) {
  // Must run before the rental below, because it raises the generation that the callback captures.
  ReturnCover();
  const std::optional<std::string> address = WorldImageAddress::Of(imgUrl);
  if (!address || !iWorldStorage) return;
  // The callback keeps the storage it rented from, so a late picture goes back to that one even if
  // Initialize has replaced iWorldStorage.
  IWorldStorage* storage = iWorldStorage;
  storage->RentAsync(
      *address, Ref(),
      [this, storage, generation = coverGeneration_](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        // If one request was made at generation 1 and the next at 2, the first picture finds 1
        // against 2 and is returned without touching the image.
        if (generation != coverGeneration_) {
          storage->Return(unit);
          return;
        }
        poolUnit = std::move(unit);
        if (!imgCover) return;
        imgCover->texture = poolUnit->texture;
        imgCover->color = platform::Color::White();
        // The height check avoids a division by zero. A texture of 1920 by 1080 gives a ratio of
        // about 1.78, so the cover, 960 wide, becomes 540 high.
        if (ratioFitter && poolUnit->texture && poolUnit->texture->height > 0)
          ratioFitter->SetAspectRatio(static_cast<float>(poolUnit->texture->width) /
                                      static_cast<float>(poolUnit->texture->height));
      },
      kCoverMaxSize);
}

// Works like LoadCover, except that a missing address, storage or picture hides the whole logo
// area, title included.
void UI_Contents_World_Details::LoadContractLogo(const std::string& logoUrl) {
  ReturnContractLogo();
  const std::optional<std::string> address = WorldImageAddress::Of(logoUrl);
  if (!address || !iWorldStorage) {
    SetShown(objContractLogo, false);
    return;
  }
  IWorldStorage* storage = iWorldStorage;
  storage->RentAsync(
      *address, Ref(),
      [this, storage, generation = logoGeneration_](IWorldStorage::SpriteUnit unit) {
        // The generation is compared before the null check, so that a late failure of an old
        // request cannot hide the logo of a newer one.
        if (generation != logoGeneration_) {
          if (unit) storage->Return(unit);
          return;
        }
        if (!unit) {
          SetShown(objContractLogo, false);
          return;
        }
        poolUnitContractLogo = std::move(unit);
        SetShown(objContractLogo, true);
        if (!imgContractLogo) return;
        imgContractLogo->texture = poolUnitContractLogo->texture;
        imgContractLogo->color = platform::Color::White();
        if (fitterContractLogo) {
          // Here the height is fixed and the width follows: at a height of 80, a logo of 300 by
          // 100 becomes 240 wide.
          fitterContractLogo->SetAspectMode(platform::AspectRatioFitter::AspectMode::HeightControlsWidth);
          if (poolUnitContractLogo->texture && poolUnitContractLogo->texture->height > 0)
            fitterContractLogo->SetAspectRatio(static_cast<float>(poolUnitContractLogo->texture->width) /
                                               static_cast<float>(poolUnitContractLogo->texture->height));
        }
      },
      kLogoMaxSize);
}

// The generation goes up even when nothing is held, because that is what turns away a rental still
// under way. The image lets go of the texture before the unit is returned, so it does not show one
// that the storage may reuse.
void UI_Contents_World_Details::ReturnCover() {
  ++coverGeneration_;
  if (imgCover) imgCover->texture = nullptr;
  if (poolUnit && iWorldStorage) iWorldStorage->Return(poolUnit);
  poolUnit = nullptr;
}

void UI_Contents_World_Details::ReturnContractLogo() {
  // The logo has its own counter, so loading a new logo does not discard a cover on its way.
  ++logoGeneration_;
  if (imgContractLogo) imgContractLogo->texture = nullptr;
  if (poolUnitContractLogo && iWorldStorage) iWorldStorage->Return(poolUnitContractLogo);
  poolUnitContractLogo = nullptr;
}

// Hands on the world's key, title, role and type for the members screen, which opens over the
// current one.
void UI_Contents_World_Details::OnClickMemberCount() {
  if (isPersonal || !iGame) return;
  auto param = std::make_shared<WorldMembersStateParam>();
  param->worldKey = worldKey;
  param->world_title = world_title;
  param->role = worldRole;
  param->world_type_for_ga = world_type_for_GA;
  PushOverCurrent<GameState::StateWorldMembers>(*iGame, param);
}

void UI_Contents_World_Details::OnClickLevel() { UI_Popup_WorldLevel_Info::Open(iGameUI, worldLevel, Ref()); }

void UI_Contents_World_Details::OnClickWriter() {
  // The name is empty until SetData has run, and there is then no user to open.
  if (nickName.empty() || !iGame) return;
  auto param = std::make_shared<OtherUserInfoStateParam>();
  param->nickName = nickName;
  PushOverCurrent<GameState::StateOtherUserInfo>(*iGame, param);
}

void UI_Contents_World_Details::OnClickTag(int index) {
  // With three tags, indexes 0 to 2 pass and 3 is logged and ignored. The negative test comes
  // first because the comparison after it is unsigned.
  if (index < 0 || static_cast<size_t>(index) >= tagData.size()) {
    Debug::LogErrorFormat("something wrong! : {0}", index);
    return;
  }
  WorldHomeLinks::Instance().OpenWorldTagSearch(iGame, kTagSearchCommand, tagData[index].tag,
                                                tagData[index].c_world_tag_key);
}

void UI_Contents_World_Details::OnClickInquiry() { WorldRestrictionHelp::OpenInquiry(iApp); }

void UI_Contents_World_Details::OnClickRestrictReason() { WorldRestrictionHelp::ShowReason(iGameUI, Ref(), worldKey); }

// Builds the panel's tree and stores the widgets in the view's fields. The caller owns the
// returned root; the areas that depend on data start hidden until SetData decides on them.
std::unique_ptr<platform::GameObject> UI_Contents_World_Details::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  // Black at 0.6 opacity over the full area darkens the screen behind the box.
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  auto* view = root->AddComponent<UI_Contents_World_Details>();
  GameObject* box = Place("Box", root.get(), {}, kBoxSize);
  view->tweenScale = box->AddComponent<platform::TweenScale>();
  view->tweenScale->from = kTweenFromScale;
  view->tweenScale->duration = kTweenSeconds;
  // Disabled so that the animation does not start by itself; Show plays it.
  view->tweenScale->SetEnabled(false);
  view->imgBg = box->AddComponent<platform::Image>();

  GameObject* cover = Place("ImgCover", box, kCoverPlace, kCoverSize);
  view->imgCover = cover->AddComponent<platform::RawImage>();
  view->ratioFitter = cover->AddComponent<platform::AspectRatioFitter>();
  // The width stays at that of the cover and the height follows the ratio that LoadCover sets.
  view->ratioFitter->SetAspectMode(platform::AspectRatioFitter::AspectMode::WidthControlsHeight);
  view->btnClose = MakeButton("BtnClose", box, kClosePlace, kCloseSize);

  view->objLevel = Place("ObjLevel", box, kBadgePlace, kSmallSize);
  view->objOriginal = Place("ObjOriginal", box, kBadgePlace, kSmallSize);
  view->objOriginal->AddComponent<platform::Image>()->raycastTarget = false;
  view->objWith = Place("ObjWith", box, kBadgePlace, kSmallSize);
  view->objWith->AddComponent<platform::Image>()->raycastTarget = false;
  view->textTitle = Label("TextTitle", box, kTitlePlace, kLineSize);

  // The button is a child of objLevel, so its place is given relative to that object: {-300, 90}
  // minus {-360, 180} is {60, -90}.
  view->btnLevel = MakeButton("BtnLevel", view->objLevel, {}, kSmallSize);
  view->imgLevel = Icon("ImgLevel", &view->btnLevel->gameObject(), {-100, 0});
  view->textLevel = Label("TextLevel", &view->btnLevel->gameObject(), {30, 0}, kSmallSize);
  // Level button sits with the ordinary world's group; the other kinds show their badge in its place.
  view->btnLevel->transform().anchoredPosition = kLevelPlace - kBadgePlace;

  view->btnWriter = MakeButton("BtnWriter", box, kWriterPlace, kSmallSize);
  view->imgGrade = Icon("ImgGrade", &view->btnWriter->gameObject(), {-100, 0});
  view->textWriter = Label("TextWriter", &view->btnWriter->gameObject(), {30, 0}, kSmallSize);
  view->btnMemberCount = MakeButton("BtnMemberCount", box, kMemberPlace, kSmallSize);
  view->imgMemberIcon = Icon("ImgMemberIcon", &view->btnMemberCount->gameObject(), {-100, 0});
  view->textMember = Label("TextMember", &view->btnMemberCount->gameObject(), {30, 0}, kSmallSize);
  view->textSummary = Label("TextSummary", box, kSummaryPlace, kSummarySize);

  for (int i = 0; i < kTagSlotCount; ++i) {
    // Centres the row on 0 for any number of slots. Three slots would lie at -180, 0 and 180, four
    // at -270, -90, 90 and 270.
    const float x = kTagSpacing * (static_cast<float>(i) - (kTagSlotCount - 1) / 2.0f);
    sTag tag;
    tag.btnMain = MakeButton("Tag" + std::to_string(i), box, {x, kTagRowY}, kTagSize);
    tag.txtName = Label("TxtName", &tag.btnMain->gameObject(), {}, kTagSize);
    tag.btnMain->gameObject().SetActive(false);
    view->tags.push_back(tag);
  }

  // Title and picture sit inside this object, so switching it shows or hides both.
  view->objContractLogo = Place("ObjContractLogo", box, kLogoPlace, kLineSize);
  view->textContractTitle = Label("TextContractTitle", view->objContractLogo, {-250, 0}, kSmallSize);
  GameObject* logo = Place("ImgContractLogo", view->objContractLogo, {150, 0}, kLogoSize);
  view->imgContractLogo = logo->AddComponent<platform::RawImage>();
  view->fitterContractLogo = logo->AddComponent<platform::AspectRatioFitter>();
  view->objContractLogo->SetActive(false);

  // The texts and both buttons are its children and disappear with it when the world is not
  // restricted.
  view->objRestrict = Place("ObjRestrict", box, kRestrictPlace, kRestrictSize);
  view->textRestrictTitle = Label("TextRestrictTitle", view->objRestrict, {0, 80}, kLineSize);
  view->textRestrictDesc = Label("TextRestrictDesc", view->objRestrict, {0, 10}, kLineSize);
  view->btnRestrictReason = MakeButton("BtnRestrictReason", view->objRestrict, {-200, -80}, kSmallSize);
  view->btnInquiry = MakeButton("BtnInquiry", view->objRestrict, {200, -80}, kSmallSize);
  view->objRestrict->SetActive(false);
  return root;
}

UI_Contents_World_Details* UI_Contents_World_Details::BuildUnder(platform::GameObject* parent, std::string name) {
  // Without a parent nothing is built, since no one would own the tree.
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_World_Details>();
}

}  // namespace UI
