#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/messages/writing_assistant_messages.h"
#include "platform/runtime/routine.h"
#include "writing/editor/ai/ai_agent.h"

class IGame;
namespace GameState {
class AbstractGameState;
}

// The chapter editor's writing assistant: its two agents, the energy check before a use, the spend when the
// writer takes a result and the refund of a failed one, the Clova guide's preference and the assistant's
// analytics events. The editor holds one per opening and hands it the page's commands.
class EditorQuib {
 public:
  static constexpr const char* kClovaUsedPrefKey = "zr_fm_clova_used";
  static constexpr int kNotEnoughEnergy = 1060;
  // The energy shop's category of the assistant's energy.
  static constexpr int32_t kEnergyItemCategory = 13;
  // The studio's category of characters, and how many linked entries are read.
  static constexpr int32_t kCharacterCatalog = 2;
  static constexpr int32_t kLinkedEntriesPage = 100;

  // What the editor lends. callPage runs a script in the editor page and never logs it: the start call
  // carries the assistant's address and authorization, and is made only while pageIsOwn holds (the page
  // shown is the editor's own page on the backend's origin).
  struct Owner {
    std::weak_ptr<GameState::AbstractGameState> state;  // the requests' receiver, the shop's sender
    IGame* game = nullptr;
    std::function<void(const std::string& script)> callPage;
    std::function<bool()> pageIsOwn;
    std::function<void()> showStill;
    std::function<void()> showLive;
    // The Close/FAQ popup with that text.
    std::function<void(const std::string& text)> openCloseFaq;
  };

  // The book and chapter whose data the creation agent gets.
  struct Book {
    int32_t book_key = 0;
    int32_t chapter_key = 0;
    std::string book_nm;
  };

  EditorQuib(Owner owner, AI::AgentSources sources);

  // Makes the two agents by the contents configuration's engines and gives the creation agent the book's
  // title, genres and linked characters.
  void StartWorldBuilding(const Book& book);
  // One of the assistant's page commands; false when cmd is none of its.
  bool ProcCommand(std::string_view cmd);
  // "clovaTutorial(n)" for the page once it is loaded.
  void SendClovaTutorial();
  // The user's energy to the page, as after the energy shop.
  void SendEnergy();

  AI::Agent aiRecommend;
  AI::Agent aiCreate;
  std::optional<Quib_Ack> quibUseAck;
  bool isRunningQuibUse = false;
  int clovaUsed = 0;
  // The world-building routine has ended.
  bool worldBuildingDone = false;

 private:
  void Start(platform::Routine routine);
  platform::Routine JobWorldBuildingNetwork(Book book);
  platform::Routine QuibCheckAsync(AI::Agent& agent);
  platform::Routine QuibUseAsync(AI::Agent& agent);
  platform::Routine JobNetworkQuibRestore();
  void OpenEnergyPopup();
  void SetEnergy(int energy);
  void Report(const std::string& operation, int code, const std::string& message);
  void LogEvent(const std::string& name);

  Owner owner_;
  AI::AgentSources sources_;
  platform::Runner runner_;
  // Lapses with this object, for popup answers that come later.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};
