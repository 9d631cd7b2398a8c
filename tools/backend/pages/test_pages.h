#pragma once

#include <string_view>

#include "backend/server/route_table.h"

namespace backend {

// What the app's developer scenes download: "/test/get_text.txt", a short plain Korean text.
struct TestPages {
  static constexpr std::string_view kTextPath = "/test/get_text.txt";
  static constexpr std::string_view kText =
      "루멘덱 시험 문서입니다.\n오늘도 한 줄씩 읽어 주세요. ✍️";

  static void Register(RouteTable& routes);
};

}  // namespace backend
