#pragma once

// The fixture of the shop screens' tests: a buyer holding a chosen number of coins, or a guest, on the main
// screen. Test code only.

#include <optional>
#include <string>

#include "app/host/i_world.h"
#include "app/views/ui_top_fade_in_out.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace testhost {

class ShopFixture : public FeatureFixture {
 protected:
  static constexpr const char* kBuyer = "상점손님";
  static constexpr double kSlideSeconds = 0.5;

  // On the main screen, signed in as a buyer with `coins` and `energy`.
  void BootWithCoins(int coins, int energy = 5, const std::string& profileUrl = "") {
    StartPastTheTutorial();
    backend::Account buyer;
    buyer.nickname = kBuyer;
    buyer.coins = coins;
    buyer.energy = energy;
    buyer.profileUrl = profileUrl;
    server().SeedAccount(buyer);
    std::optional<int> result;
    world().Login(kBuyer, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the buyer's sign-in"));
    ASSERT_EQ(*result, 0);
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
    OnMain();
  }
  // On the main screen as a guest.
  void BootGuest() {
    StartPastTheTutorial();
    OnMain();
  }
  // The screen is current, its requests are over and its page has slid in.
  bool Entered(const std::string& state, const std::string& requests) {
    if (!WaitForState(state) || !Settle() || !WaitForQuietWire(requests)) return false;
    AdvanceSeconds(kSlideSeconds);
    return true;
  }
  IWorldUser* User() { return gm().GetWorld<IWorldUser>(); }

 private:
  void StartPastTheTutorial() {
    Start(Who::Guest, Both(WithPreference("Tutorial", 1), [](TestHost::Options& o) { o.realStartup = true; }));
  }
  void OnMain() {
    ASSERT_TRUE(GoToMain());
    // The start-up's fade cover, which its screens would have taken down, would keep touches off the pages.
    gm().DestroyUI<UI::UI_Top_FadeInOut>();
    gm().LoadToastMessage();
    ForgetRequests();
  }
};

}  // namespace testhost
