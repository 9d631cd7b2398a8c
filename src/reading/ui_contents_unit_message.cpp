/*
 * Shows one message in a list row and keeps its blocked look in step with the report flow.
 * OnUpdateScroll takes the row's record, SetData draws it and ReturnCell lets it go. A
 * ReportStoryDM from the broker marks the record with the same whisper_key and redraws the cell.
 * DateOf and OpenBlock are static and need no cell.
 */
#include "reading/ui_contents_unit_message.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_state_param.h"
#include "kit/boards/report_story_dm.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {
constexpr platform::Vector2 kMenuPos{440, 80};
constexpr platform::Vector2 kMenuSize{80, 80};
}  // namespace

void UI_ContentsUnit_Message::Awake() {
  LoopCellBase::Awake();
  if (btnMenu)
    btnMenu->onClick().Subscribe(lifetime(), [this] {
      // The handler is copied before the call, so it stays alive even if the call replaces or
      // clears onClickMenu.
      if (std::function<void(UI_ContentsUnit_Message&)> tap = onClickMenu) tap(*this);
    });
  platform::MessageBroker::Default().Receive<ReportStoryDM>(
      lifetime(), [this](const ReportStoryDM& m) { OnReceiveMessage(m.whisper_key); });
}

void UI_ContentsUnit_Message::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  std::shared_ptr<StoryMessageStructure> message = data ? data->Data<StoryMessageStructure>() : nullptr;
  if (!message) {
    Debug::LogErrorFormat("Invalid data:[{0}]", idx);
    return;
  }
  SetData(std::move(message));
}

void UI_ContentsUnit_Message::ReturnCell() {
  LoopCellBase::ReturnCell();
  // With no record held, OnReceiveMessage ignores blocks until the cell is given a new row.
  Data.reset();
}

void UI_ContentsUnit_Message::SetData(std::shared_ptr<StoryMessageStructure> message) {
  Data = std::move(message);
  if (!Data) return;
  if (txtChapterTitle) txtChapterTitle->text = Data->chapter_title;
  if (txtDate) txtDate->text = Data->date_Mod;
  // A blocked message returns before its content is written, which would otherwise replace the
  // notice.
  if (Data->isBlocked) {
    SetBlockedMessage(true);
    return;
  }
  // Restores only the colour and the menu, which a reused cell may have lost to a blocked message;
  // the text has to be written after it.
  SetBlockedMessage(false);
  if (txtMessage) txtMessage->text = Data->content;
}

void UI_ContentsUnit_Message::SetBlockedMessage(bool isBlock) {
  if (txtMessage) {
    if (isBlock) txtMessage->text = TxtMgr::Get("Blocked_Story_DM");
    txtMessage->color = isBlock ? COLOR_BLOCKED_TEXT : COLOR_TEXT;
  }
  if (btnMenu) btnMenu->gameObject().SetActive(!isBlock);
}

void UI_ContentsUnit_Message::OnReceiveMessage(int32_t whisper_key) {
  // Each cell hears each block, so a cell showing another message, or none, stops here.
  if (!Data || Data->whisper_key != whisper_key) return;
  Data->isBlocked = true;
  SetBlockedMessage(true);
}

std::string UI_ContentsUnit_Message::DateOf(const std::string& create_dt) {
  auto when = platform::text::ReadDateTime(create_dt);
  // A text without a time of day is read as a plain date. Either way 5 March 2024 becomes
  // "24.03.05".
  if (!when) when = platform::text::ReadDate(create_dt);
  return when ? platform::text::FormatDate(*when, "yy.MM.dd") : std::string();
}

void UI_ContentsUnit_Message::OpenBlock(IGame& game, const StoryMessageStructure* message) {
  // A game that is not also an IGameState gives null here, and then nothing opens.
  auto* states = dynamic_cast<IGameState*>(&game);
  if (!message || !states || states->IsChanging()) return;
  auto param = std::make_shared<ReportStateParam>();
  param->reportType = eReportType::Dashboard_Story_DM;
  // The same field that OnReceiveMessage compares when a block is announced.
  param->targetKey = message->whisper_key;
  PushOverCurrent(game, eScreenTarget::Report, param);
}

// The caller owns the tree; the view's pointers lead into it and last as long as it does.
// onClickMenu is left unset, and a tap does nothing until it is set.
std::unique_ptr<platform::GameObject> UI_ContentsUnit_Message::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_Message>();
  GameObject* r = root.get();
  view->txtChapterTitle = parts::Label("TxtChapterTitle", r, {-200, 80});
  view->txtDate = parts::Label("TxtDate", r, {250, 80});
  view->txtMessage = parts::Label("TxtMessage", r, {0, -20});
  GameObject* menu = parts::Place("BtnMenu", r, kMenuPos, kMenuSize);
  menu->AddComponent<platform::Image>();
  view->btnMenu = menu->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
