#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "home/abstract_ui_home_tab_contents.h"
#include "net/messages/main_list_messages.h"

class IWorldUser;

namespace UI {

class InfinityScrollView;
class UI_Contents_InputField;
class UI_Contents_Modal_Menu;

// The Live sub-tab: the public chat, newest line at the bottom. It loads no modules. Selecting the tab asks for
// the newest page, and while it is shown as the selected sub-tab it polls that page every few seconds; lines are
// matched by key, so a poll only adds lines it has not seen and turns lines blocked since into the blocked text.
// Pulling at the top brings older pages. Signed-in users post lines from the input below the list; other users'
// lines open a menu to report them. Leaving the tab keeps the chat.
class UI_HomeTab_Contents_Live : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Live";
  static constexpr int DATA_REQ_COUNT = 20;
  static constexpr float kPollSeconds = 3.5f;
  static constexpr int kMaxCharacters = 400;
  static constexpr int kMaxLines = 15;
  static constexpr float kAdditionalSizeToFill = 200;
  static constexpr float kScrollSpeed = 5000;

  InfinityScrollView* infinityScroll = nullptr;
  UI_Contents_InputField* inputPost = nullptr;

  void Initialize(IGame* iGame, UI_Main_Contents_Home* mainContentsHome) override;
  // The newest page: the host asks it with false on every selection, the poll with true.
  void ReqLiveList(bool isRepeat);
  // The input takes text exactly when the user is signed in.
  void UpdateLoginState();
  void SetModalMenu(UI_Contents_Modal_Menu* menu);
  // The next older page; pull-to-refresh reaches it.
  platform::Routine ReloadImpl() override;
  platform::Routine Load(bool useLoadingUi) override;
  // The chat survives leaving the tab, also on low-memory phones.
  void Clear() override {}

  void OnClickSubmit(const std::string& text);
  void OnClickSubimtGuide();
  void OnClickUnitMenu(int live_key);
  void OnClickModalMenu(int index);

  bool IsRequesting() const { return isReqList; }
  int CurPage() const { return curPage; }
  // The lines the list holds (the guide cell not counted).
  int LinesShown() const { return static_cast<int>(byKey_.size()); }
  const std::vector<CellRow>& Rows() const;
  UI_Contents_Modal_Menu* ModalMenu() const { return modalMenu; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Live* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void Start() override;
  // Back from the sign-in screen: the input follows the sign-in at once.
  void OnEnable() override { UpdateLoginState(); }
  void Update() override;
  void OnDestroy() override;

 private:
  void OnAddUnit(platform::GameObject& cell);
  void OnReachStartOfScroll();
  // Cover, flag and input state of a list request about to go out.
  void BeginListRequest();
  void EndListRequest();
  void OnLiveList(const Home_LiveList_Ack& ack, bool isRepeat);
  void OnOlderPage(const Home_LiveList_Ack& ack);
  std::shared_ptr<Home_LiveStructure> Prepare(const Home_LiveStructure& line) const;
  void ShowBlockState(int live_key, int block_type);
  void OnPosted(int live_key, const std::string& text);
  void Append(std::vector<CellRow> rows);
  void ScrollToLastAtEndOfFrame();
  platform::Routine ScrollToCellAtEndOfFrame(int index);
  void OpenLogin();
  bool HasGuideRow() const;

  UI_Contents_Modal_Menu* modalMenu = nullptr;
  IWorldUser* iUser = nullptr;
  int live_key = 0;
  bool isReqList = false;
  int curPage = 1;
  float elapsedTime = 0;
  bool coverShown_ = false;
  // The host behind iUI: a tab destroyed with the whole host leaves its cover to it.
  platform::OwnerRef host_;
  // The lines held, by key: a poll's matching is a look-up, not a walk of the list.
  std::unordered_map<int, std::shared_ptr<Home_LiveStructure>> byKey_;
};

}  // namespace UI
