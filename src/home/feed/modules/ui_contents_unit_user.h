#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/i_world.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/home_module_messages.h"
#include "platform/runtime/owner.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;
class IGameState;
class ImageAspectRatioFitter;

namespace UI {

class UI_ContentsUnit_Book_Horizontal;

// A large card of a popular writer: rank badge, level and nickname, introduction, and the writer's two most
// read books, which are asked for once between two resets (when the card first becomes the current one).
class UI_ContentsUnit_User : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_User";
  // The books request asks this many; the card has as many slots.
  static constexpr int kBookSlots = 2;
  static constexpr int kProfileMaxSize = 256;

  // From the template.
  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* fitterProfile = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtLvNickname = nullptr;
  platform::Button* btnUserInfo = nullptr;
  platform::Image* imgRankBg = nullptr;
  platform::Text* txtRank = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::GameObject* objLoading = nullptr;
  std::vector<UI_ContentsUnit_Book_Horizontal*> units;

  int UserKey() const { return UserKey_; }
  const std::string& NickName() const { return NickName_; }
  bool IsReqStoryList() const { return isReqStoryList; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  void Initialize(IGameUI* iGameUI);
  void SetData(const Home_PopularUserStructure& data);
  void ReqStoryList();
  void ResetUnit();
  void LoadImage();
  void ReturnPoolUnit();
  void SetStoryData(const std::vector<StorySimpleStructure>& datas);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_User* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClickUserInfo();
  void OnClickStory(int book_key, const std::string& book_nm);

  IGameUI* iGameUI = nullptr;
  IGameState* iGameState = nullptr;
  IWorldStorage* iWorldStorage = nullptr;
  WebPictureSlot poolUnit{this};
  int UserKey_ = 0;
  std::string NickName_;
  std::string img_url;
  bool isReqStoryList = false;
  // Ended by every reset: a books reply or a picture for the writer shown before is dropped.
  platform::Lifetime shown_{this};
};

}  // namespace UI
