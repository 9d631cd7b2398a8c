// The trace of a run names each text shown with its key or an unfilled placeholder, so that every driver script
// fails on one.
#include "tracer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace {

TEST(TracerTest, ATextShownWithItsKeyOrAnUnfilledPlaceholderIsTraced) {
  testhost::TestHost host;
  // Past the start-up's embedded stage, as any screen a user sees.
  TxtMgr::Clear();
  TxtMgr::SetTable({{"Planted_Full", "이 월드는 최대 {0}명까지 가입할 수 있습니다."}, {"Planted_Ok", "확인"}});
  std::ostringstream out;
  Tracer tracer([&]() -> GameManager* { return &host.host(); }, out);
  platform::GameObject* go = platform::GameObject::Create("Planted", &host.runtime().scene().root());
  auto* label = go->AddComponent<platform::Text>();
  for (const char* key : {"Planted_Ok", "Planted_Full", "Planted_Missing_Key"}) label->text = TxtMgr::Get(key);
  tracer.EndOfFrame();
  EXPECT_EQ(out.str(),
            "text-unformatted 이 월드는 최대 {0}명까지 가입할 수 있습니다.\n"
            "text-missing Planted_Missing_Key\n");
  EXPECT_TRUE(host.log().ContainsError("text-missing Planted_Missing_Key"));
  TxtMgr::Clear();
}

}  // namespace
