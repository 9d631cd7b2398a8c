#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/book_editing_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/scene/widgets.h"

namespace UI {

// A row of a bound chapter: its number and title, and, when its owner wants it, the way to the chapter's pages.
class UI_ContentsUnit_Binding_BindedChapterEmnt : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Binding_BindedChapterEmnt";
  static constexpr float kRowHeight = 140;

  using OnClickShowPages = std::function<void(const ChapterInfo&)>;

  platform::Text* txtChapterNo = nullptr;
  platform::Text* txtChapterTitle = nullptr;
  platform::Button* btnShowPages = nullptr;
  platform::Text* txtShowPages = nullptr;
  platform::GameObject* objShowPageArrow = nullptr;
  OnClickShowPages onClickShowPages;
  platform::Disposable streamBtn;

  // Without a callback the row offers no pages.
  void SetData(const ChapterInfo& data, OnClickShowPages onClickGoDetail);
  const ChapterInfo& Data() const { return data_; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  ChapterInfo data_;
};

}  // namespace UI
