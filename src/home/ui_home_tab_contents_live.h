#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_ui_home_tab_contents.h"

namespace UI {

// The Live sub-tab in its least form: it loads no modules, asks for the newest page of the public chat each
// time it is selected (one request at a time), and keeps what it has when the host clears the tab it leaves.
class UI_HomeTab_Contents_Live : public AbstractUIHomeTabContents {
 public:
  static constexpr std::string_view kTypeName = "UI_HomeTab_Contents_Live";
  static constexpr int DATA_REQ_COUNT = 20;

  void ReqLiveList(bool isRepeat);
  bool IsRequesting() const { return isReqList; }
  int LinesShown() const { return linesShown_; }

  platform::Routine Load(bool useLoadingUi) override;
  platform::Routine ReloadImpl() override;
  void Clear() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_HomeTab_Contents_Live* BuildUnder(platform::GameObject* parent, std::string name);

 private:
  bool isReqList = false;
  int linesShown_ = 0;
};

}  // namespace UI
