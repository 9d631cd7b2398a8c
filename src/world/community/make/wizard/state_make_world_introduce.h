#pragma once

#include <string>
#include <vector>

#include "platform/runtime/routine_of.h"
#include "world/community/make/wizard/state_make_world_step.h"
#include "world/community/world_new_add_category.h"

namespace UI {
class UI_Page_MakeWorld_Introduce;
}

namespace GameState {

// The new world's introduction; its complete button creates the world: the cover upload, the world, its
// three first categories, the completion popup, the opening, and then the new world's home over the main
// screen. A try that failed part way resumes where it stopped, also after the app was ended: the world made
// is kept in the preferences until it is opened. Opened with a WorldNewStateParam.
class StateMakeWorld_Introduce : public StateMakeWorldStep {
 public:
  // The kinds of the categories a new world starts with, in the order they are added.
  static constexpr int32_t kDefaultCategories[] = {2, 3, 4};
  static constexpr int32_t kUploadType = 2;
  static constexpr int32_t kCategoryAddType = 1;
  static constexpr const char* kInitialProperty =
      R"({"url": "", "tableKey": 0, "themeKey": 1000001, "isMultipleBg": false})";

  EGameState GameState() const override { return EGameState::MakeWorld_Introduce; }
  platform::Routine OnLoad(IGame& game) override;

  // The whole creation; a second tap while it runs does nothing.
  void RequestCreateWorld();
  void AddEmptyCategoryData(int32_t category);
  bool IsCreating() const { return isCreating; }
  const std::vector<WorldNewAddCategory>& SendDataCategoryList() const { return sendDataCategoryList; }

 protected:
  bool IgnoresBackKey() const override { return isCreating; }

 private:
  platform::Routine CreateWorld();
  // Each step answers whether the sequence goes on.
  platform::RoutineOf<bool> ResumeMadeWorld();
  platform::RoutineOf<int32_t> FindMadeWorld(const std::string& worldName);
  platform::RoutineOf<bool> SendCoverUpload();
  platform::RoutineOf<bool> SendWorldAddAPI();
  platform::RoutineOf<bool> SendWorldListAddAPI();
  platform::RoutineOf<bool> SendWorldListDataAdd(const WorldNewAddCategory& category);
  platform::Routine ShowCompletePopup();
  platform::RoutineOf<bool> SendWorldOpen();
  void FinishCreation();
  static platform::Routine OnEndCreateWorld(IWorldFunction* function, int32_t worldKey);
  void OnFrame();
  UI::UI_Page_MakeWorld_Introduce* Page() const;
  void WriteIntroduce(const std::string& text);
  int32_t UserKey() const;

  std::vector<WorldNewAddCategory> sendDataCategoryList;
  // How many of the list's categories the server already has for the record's world.
  size_t addedCategoryCount = 0;
  bool isCreating = false;
};

}  // namespace GameState
