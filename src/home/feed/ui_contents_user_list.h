#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;

// A paged strip of small writer cards. The sub-tab that owns it asks further pages through the handler it
// hands to SetData and appends them with AddData.
class UI_Contents_UserList : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_UserList";
  // A page of fewer writers than this is the last.
  static constexpr int kPageSize = 10;

  // From the template.
  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int hometab_key = 0;
  int curPage = 1;
  bool isEndOfData = false;

  void SetTitle(const std::string& title, const std::string& desc);
  void SetData(int hometab_key, const std::vector<AuthorInfoStructure>& datas,
               std::function<void(UI_Contents_UserList*)> onReachEndOfScroll);
  void AddData(const std::vector<AuthorInfoStructure>& datas);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_UserList* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace UI
