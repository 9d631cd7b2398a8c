/*
 * Fills a popular writer's card and fetches the books shown on it. Initialize has to run first,
 * since it binds the picture slot and wires up the book slots. SetData then stores the user key
 * that ReqStoryList sends, and the reply goes through SetStoryData, which shows or hides the
 * slots. ResetUnit readies the card for another writer by ending the lifetime that waiting replies
 * check. A tap on a book takes a separate path: it requests the book's page and opens the novel
 * state with the answer.
 */
#include "home/feed/modules/ui_contents_unit_user.h"

#include "app/host/i_game.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "reading/state_novel.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using parts::Icon;
using parts::Place;
using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kCardSize{900, 640};
constexpr Vector2 kProfilePlace{-330, 200};
constexpr Vector2 kProfileSize{160, 160};
constexpr Vector2 kRankPlace{-410, 290};
constexpr Vector2 kRankSize{60, 60};
constexpr Vector2 kGradePlace{-180, 240};
constexpr Vector2 kGradeSize{40, 40};
constexpr Vector2 kNamePlace{60, 240};
constexpr Vector2 kDescPlace{60, 170};
constexpr Vector2 kTextSize{480, 60};
constexpr float kBookY = -120;
constexpr float kBookSpacing = 420;
constexpr Vector2 kLoadingSize{840, 300};
constexpr const char* kLevelNickNameFormat = "<size=14>LV.{0}</size>  {1}";

void LogStoryListError(const Http_Ack_Error& e) { Debug::LogErrorFormat("Error: {0}", e.result_code); }

}  // namespace

void UI_ContentsUnit_User::Awake() {
  if (btnUserInfo) btnUserInfo->onClick().Subscribe(lifetime(), [this] { OnClickUserInfo(); });
}

void UI_ContentsUnit_User::OnEnable() {
  // The address survives a disable, so a card switched on again reloads the picture that OnDisable
  // gave back. Before the first SetData it is empty and nothing loads.
  if (!img_url.empty()) LoadImage();
}

void UI_ContentsUnit_User::OnDisable() { ReturnPoolUnit(); }

void UI_ContentsUnit_User::OnDestroy() {
  img_url.clear();
  ReturnPoolUnit();
}

void UI_ContentsUnit_User::Initialize(IGameUI* ui) {
  iGameUI = ui;
  iGameState = dynamic_cast<IGameState*>(ui);
  // A null ui is let through and leaves the storage null; the later uses of iGameUI check for it.
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  poolUnit.Bind(iWorldStorage, imgProfile, fitterProfile);
  for (UI_ContentsUnit_Book_Horizontal* unit : units) {
    if (!unit) continue;
    unit->InitAfterCreation(ui);
    unit->onClick = [this](int book_key, const std::string& book_nm) { OnClickStory(book_key, book_nm); };
    // A slot stays hidden until SetStoryData has a book for it.
    unit->gameObject().SetActive(false);
  }
}

void UI_ContentsUnit_User::SetData(const Home_PopularUserStructure& data) {
  UserKey_ = data.user_key;
  NickName_ = data.nick_nm;
  img_url = data.profile_url;
  LoadImage();
  // Level 12 and nickname Mina read as LV.12, two spaces, then Mina, with only the level part at
  // size 14.
  if (txtLvNickname) txtLvNickname->text = platform::text::Format(kLevelNickNameFormat, data.lv, data.nick_nm);
  if (txtDesc) txtDesc->text = data.intro;
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(data.lv);
  if (imgRankBg && iGameUI) imgRankBg->color = iGameUI->GetRankBgColor(data.rank_Mod);
  if (txtRank) txtRank->text = std::to_string(data.rank_Mod);
}

void UI_ContentsUnit_User::LoadImage() {
  if (ETCExtension::IsNullOrWhiteSpace(img_url)) return;
  // img_url holds just the part after the image base address, which is put in front here at each
  // load.
  poolUnit.Show(Common::Globals::ImageUrl() + img_url, kProfileMaxSize, Common::Globals::IMG_LOADING_COLOR);
}

void UI_ContentsUnit_User::ReturnPoolUnit() { poolUnit.Return(); }

void UI_ContentsUnit_User::ReqStoryList() {
  // The flag stays up after the reply has come as well; only ResetUnit lowers it.
  if (isReqStoryList) return;
  if (objLoading) objLoading->SetActive(true);
  isReqStoryList = true;
  // A reset (the module cleared) drops the answer meant for the writer shown before.
  HomeRequests::ReqStoryListOfWriter(
      UserKey_, 1, kBookSlots,
      [this, shown = shown_.Token()](const StorySimpleList_Ack& ack) {
        // The token is tested before any member is touched, so a late reply cannot fill a card
        // that has moved on to another writer.
        if (shown.expired() || ack.result.err != 0) return;
        SetStoryData(ack.booklist.data);
        if (objLoading) objLoading->SetActive(false);
      },
      [shown = shown_.Token()](const Http_Ack_Error& e) {
        if (!shown.expired()) LogStoryListError(e);
      });
}

void UI_ContentsUnit_User::SetStoryData(const std::vector<StorySimpleStructure>& datas) {
  for (size_t i = 0; i < units.size(); ++i) {
    if (!units[i]) continue;
    // With one book and two slots, slot 0 is shown and filled and slot 1 is hidden. An empty list
    // hides both, and books beyond the slots are ignored.
    const bool shown = i < datas.size();
    units[i]->gameObject().SetActive(shown);
    if (shown) units[i]->SetData(datas[i]);
  }
}

void UI_ContentsUnit_User::ResetUnit() {
  // Ending the lifetime belongs with lowering the flag below: without the first, a late reply
  // would show the former writer's books; without the second, the next writer's books would not be
  // requested.
  shown_.End();
  // Emptied so that the next OnEnable does not bring back the former writer's picture.
  img_url.clear();
  ReturnPoolUnit();
  for (UI_ContentsUnit_Book_Horizontal* unit : units)
    if (unit) unit->ResetUnit();
  isReqStoryList = false;
}

void UI_ContentsUnit_User::OnClickUserInfo() {
  if (iGameUI) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGameUI, NickName_);
}

void UI_ContentsUnit_User::OnClickStory(int book_key, const std::string& /*book_nm*/) {
  // This checks the card's own reference and not the shown_ token, so a reset does not cancel a
  // tap already made; a card that is gone, an error or a missing UI does.
  ReadingRequests::ReqBookPage(book_key, [this, alive = Ref()](const BookPage_Ack& ack) {
    if (!alive.Alive() || ack.result.err != 0 || !iGameUI) return;
    auto param = std::make_shared<NovelStateParam>();
    param->data = ack;
    PushOverCurrent<GameState::StateNovel>(*iGameUI, param);
  });
}

std::unique_ptr<GameObject> UI_ContentsUnit_User::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCardSize;
  root->AddComponent<platform::Image>();
  auto* card = root->AddComponent<UI_ContentsUnit_User>();
  GameObject* r = root.get();
  card->imgProfile = WebPicture("ImgProfile", r, kProfilePlace, kProfileSize, card->fitterProfile);
  // A separate object with the picture's place and size, so the tap area matches the picture.
  card->btnUserInfo = Place("BtnUserInfo", r, kProfilePlace, kProfileSize)->AddComponent<platform::Button>();
  card->imgRankBg = Icon("ImgRankBg", r, kRankPlace, kRankSize);
  // The label is a child of the rank badge and moves with it, so the badge has to be built first.
  card->txtRank = parts::Label("TxtRank", &card->imgRankBg->gameObject());
  card->imgGrade = Icon("ImgGrade", r, kGradePlace, kGradeSize);
  card->txtLvNickname = SizedLabel("TxtLvNickname", r, kNamePlace, kTextSize);
  card->txtDesc = SizedLabel("TxtDesc", r, kDescPlace, kTextSize);
  for (int i = 0; i < kBookSlots; ++i) {
    auto* unit = UI_ContentsUnit_Book_Horizontal::BuildUnder(r, "Book" + std::to_string(i + 1));
    // Centres the row of books: with two slots and a spacing of 420, slot 0 lands at x -210 and
    // slot 1 at x 210.
    unit->transform().anchoredPosition = {(static_cast<float>(i) - (kBookSlots - 1) / 2.f) * kBookSpacing, kBookY};
    card->units.push_back(unit);
  }
  // Placed at the height of the books and hidden at first; ReqStoryList switches it on.
  card->objLoading = &Icon("ObjLoading", r, {0, kBookY}, kLoadingSize)->gameObject();
  card->objLoading->SetActive(false);
  return root;
}

UI_ContentsUnit_User* UI_ContentsUnit_User::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_ContentsUnit_User>(parent, std::move(name));
}

}  // namespace UI
