#include "home/ui_home_tab_contents_live.h"

#include "app/host/i_game.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"

namespace UI {

void UI_HomeTab_Contents_Live::ReqLiveList(bool /*isRepeat*/) {
  if (isReqList) return;
  isReqList = true;
  if (iUI) iUI->ShowLoadingUI(true, true);
  const platform::OwnerRef self = Ref();
  HttpConnector::Instance().ReqHome_LiveList(
      1, DATA_REQ_COUNT,
      [self, this](const Home_LiveList_Ack& ack) {
        if (!self.Alive()) return;
        if (ack.result.err == 0) linesShown_ = static_cast<int>(ack.live.data.size());
        isReqList = false;
        if (iUI) iUI->HideLoadingUI();
      },
      [self, this](const Http_Ack_Error& e) {
        if (!self.Alive()) return;
        isReqList = false;
        Debug::LogErrorFormat("Error:{0}", e.result_code);
        if (iUI) iUI->HideLoadingUI();
      });
}

platform::Routine UI_HomeTab_Contents_Live::Load(bool /*useLoadingUi*/) { co_return; }

platform::Routine UI_HomeTab_Contents_Live::ReloadImpl() {
  CompleteReload();
  co_return;
}

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Live::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Live>(std::string(kTypeName), 0);
}

UI_HomeTab_Contents_Live* UI_HomeTab_Contents_Live::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Live>(parent, std::move(name), 0);
}

}  // namespace UI
