/*
 * Declares a panel of widgets that is filled from one world's record and opens further screens
 * from the values it keeps of that record. The owner initializes it, hands over role and record,
 * and opens or closes it independently of filling, so a closed panel keeps its contents. The texts
 * are set by the fill, while cover and logo arrive later from a download. The keys, titles and
 * flags below the public part hold what the button handlers need after SetData has returned.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "net/messages/support_messages.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

namespace UI {

// The overlay a world home shows on its info button: cover, title, writer, level, members, introduction,
// hashtags, a contract partner's logo and, for a restricted world, the notice. It is filled once per world
// data; the home clears that mark when it takes new data.
class UI_Contents_World_Details : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_World_Details";
  static constexpr int kCoverMaxSize = 1024;
  static constexpr int kLogoMaxSize = 256;
  // A world may carry more tags than this: of seven tags the first five are shown, and with three
  // tags the last two slots are hidden.
  static constexpr int kTagSlotCount = 5;

  struct sTag {
    platform::Button* btnMain = nullptr;
    platform::Text* txtName = nullptr;
  };

  // The widget pointers own nothing and are null until assigned.
  platform::TweenScale* tweenScale = nullptr;
  platform::Button* btnClose = nullptr;
  platform::Image* imgBg = nullptr;
  platform::GameObject* objLevel = nullptr;
  platform::GameObject* objOriginal = nullptr;
  platform::GameObject* objWith = nullptr;
  platform::RawImage* imgCover = nullptr;
  platform::AspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Button* btnLevel = nullptr;
  platform::Text* textLevel = nullptr;
  platform::Image* imgLevel = nullptr;
  platform::Button* btnWriter = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* textWriter = nullptr;
  platform::Button* btnMemberCount = nullptr;
  platform::Text* textMember = nullptr;
  platform::Image* imgMemberIcon = nullptr;
  platform::Text* textSummary = nullptr;
  std::vector<sTag> tags;
  platform::GameObject* objContractLogo = nullptr;
  platform::Text* textContractTitle = nullptr;
  platform::RawImage* imgContractLogo = nullptr;
  platform::AspectRatioFitter* fitterContractLogo = nullptr;
  platform::GameObject* objRestrict = nullptr;
  platform::Text* textRestrictTitle = nullptr;
  platform::Text* textRestrictDesc = nullptr;
  platform::Button* btnRestrictReason = nullptr;
  platform::Button* btnInquiry = nullptr;

  ~UI_Contents_World_Details() override;

  void Initialize(IGame* game);
  // Fills the panel; ignored while it is filled. tagList null: the world has no tag list.
  void SetData(const WorldViewHomeStructure& data, const std::vector<WorldTagStructure>* tagList, int32_t worldKey,
               const std::string& worldTitle, int32_t worldTypeForGA);
  // Clears the mark and nothing else; texts and images stay until the next SetData replaces them.
  void ResetData() { isSetData = false; }
  // The role is no part of the record, so ResetData leaves it alone and a change of role needs no
  // new fill.
  void SetRole(eWorldRole role) { worldRole = role; }
  void Show() override;
  void Hide() override;
  void SetBg(std::shared_ptr<platform::Sprite> sprite);
  void SetThemeColor(platform::Color color);
  // The cover now shown; null until one arrives.
  std::shared_ptr<platform::Texture> CoverTexture() const;
  bool IsSetData() const { return isSetData; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // The name becomes the object's step in scene paths, as in UICanvas/Details/Box/BtnClose for a
  // panel built as Details.
  static UI_Contents_World_Details* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadCover(const std::string& imgUrl);
  void LoadContractLogo(const std::string& logoUrl);
  void ReturnCover();
  void ReturnContractLogo();
  void OnClickMemberCount();
  void OnClickLevel();
  void OnClickWriter();
  void OnClickTag(int index);
  void OnClickInquiry();
  void OnClickRestrictReason();

  IWorldStorage* iWorldStorage = nullptr;
  IWorldUser* iWorldUser = nullptr;
  IWorldStorage::SpriteUnit poolUnit;
  IWorldStorage::SpriteUnit poolUnitContractLogo;
  int32_t worldKey = 0;
  // Taken from SetData's worldTitle and not from the record's own title; the two can differ, and
  // the member list receives this one.
  std::string world_title;
  int32_t world_type_for_GA = 0;
  // Stays Not_Joined until the owner calls SetRole.
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isContractUser = false;
  int32_t worldLevel = 0;
  bool isPersonal = false;
  std::string nickName;
  std::vector<WorldTagStructure> tagData;
  bool isSetData = false;
  int coverGeneration_ = 0;
  int logoGeneration_ = 0;
};

}  // namespace UI
