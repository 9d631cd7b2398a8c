#include "kit/main/ui_contents_unit_workroom_world_list.h"

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/main/workroom_row_frame.h"
#include "kit/world/ui_contents_unit_world_small.h"
#include "net/http_connector.h"
#include "net/messages/world_home_messages.h"
#include "net/world_requests.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

using platform::GameObject;
using platform::Routine;
using platform::Vector2;

namespace {

constexpr Vector2 kRowSize{1080, 560};
constexpr float kHeaderY = 240;
constexpr float kStripY = -40;
constexpr float kStripHeight = 440;

}  // namespace

void UI_ContentsUnit_Workroom_WorldList::Awake() {
  if (textSeeMoreBtn) textSeeMoreBtn->text = TxtMgr::Get("Btn_SeeMore");
  if (btnSeeMore) btnSeeMore->onClick().Subscribe(lifetime(), [this] { OnClickSeeMore(); });
}

void UI_ContentsUnit_Workroom_WorldList::Init(IGame* game, const WorkroomScreens* screens) {
  screens_ = screens;
  auto* ui = dynamic_cast<IGameUI*>(game);
  for (UI_ContentsUnit_World_Small* unit : units) {
    if (!unit) continue;
    unit->InitAfterCreation(ui);
    unit->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickWorld(worldKey); });
    unit->onClickEdit = platform::BindToOwner<const WorldViewStructure&, std::shared_ptr<platform::Texture>>(
        Ref(), [this](const WorldViewStructure& data, std::shared_ptr<platform::Texture> img) {
          OnClickEdit(data, std::move(img));
        });
  }
}

void UI_ContentsUnit_Workroom_WorldList::SetData(const std::vector<WorldViewStructure>& datas, const std::string& title,
                                                 const std::string& empty, int32_t listType, int32_t userKey) {
  type = listType;
  user_key = userKey;
  if (textTitle) textTitle->text = title;
  if (textEmpty) {
    textEmpty->text = empty;
    textEmpty->gameObject().SetActive(datas.empty());
  }
  if (btnSeeMore) btnSeeMore->gameObject().SetActive(!datas.empty());
  for (size_t i = 0; i < units.size(); ++i) {
    UI_ContentsUnit_World_Small* unit = units[i];
    if (!unit) continue;
    const bool shown = i < datas.size();
    unit->gameObject().SetActive(shown);
    if (shown) unit->SetData(datas[i], type == kOwnOwner);
  }
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

int UI_ContentsUnit_Workroom_WorldList::ShownCards() const {
  int shown = 0;
  for (const UI_ContentsUnit_World_Small* unit : units)
    if (unit && unit->gameObject().activeSelf()) ++shown;
  return shown;
}

void UI_ContentsUnit_Workroom_WorldList::OnClickWorld(int32_t worldKey) {
  if (screens_ && screens_->worldHome) screens_->worldHome(worldKey);
}

void UI_ContentsUnit_Workroom_WorldList::OnClickEdit(const WorldViewStructure& data,
                                                     std::shared_ptr<platform::Texture> worldImg) {
  // One world's home at a time: a second tap while it is out asks nothing.
  if (editRoutine_.IsRunning()) return;
  editRoutine_ = StartRoutine(EditWorld(data.world_key, std::move(worldImg)));
}

Routine UI_ContentsUnit_Workroom_WorldList::EditWorld(int32_t worldKey, std::shared_ptr<platform::Texture> worldImg) {
  const RequestAnswer<WorldViewHome_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldViewHome, worldKey);
  if (!answer.ok() || answer.reply->result.err != 0 || answer.reply->worldlist.empty()) co_return;
  if (screens_ && screens_->editWorld) screens_->editWorld(worldKey, std::move(worldImg), *answer.reply);
}

void UI_ContentsUnit_Workroom_WorldList::OnClickSeeMore() {
  if (screens_ && screens_->worldList) screens_->worldList(type, user_key);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Workroom_WorldList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  auto* view = root->AddComponent<UI_ContentsUnit_Workroom_WorldList>();
  const WorkroomRowFrame frame = BuildWorkroomRowFrame(*root, kRowSize, kHeaderY, kStripY, kStripHeight);
  view->textTitle = frame.title;
  view->btnSeeMore = frame.seeMore;
  view->textSeeMoreBtn = frame.seeMoreText;
  view->textEmpty = frame.empty;
  view->scrollRect = frame.strip;
  GameObject* content = frame.cards;
  for (int i = 0; i < kCardCount; ++i)
    view->units.push_back(BuildUnderParent<UI_ContentsUnit_World_Small>(content, "Card" + std::to_string(i)));
  return root;
}

}  // namespace UI
