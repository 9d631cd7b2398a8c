#pragma once

#include <cstdint>
#include <string_view>

#include "content/tables/table_color.h"
#include "content/tables/table_row_reader.h"
#include "platform/scene/math.h"
#include "platform/tables/table_writer.h"

// The rows of the data tables. Each lists its file fields once, in file order (Fields), and reads and writes
// through that one list, so the reader and the fixture writer cannot disagree about a layout.
// Text fields are views: a loaded row's into its table's retained bytes, which live as long as any of its rows;
// a row built in code must keep the texts it points at alive while it is used or written.

struct AbstractTableDataBase {
  int32_t id = 0;

  virtual ~AbstractTableDataBase() = default;
  // Reads the row's fields in file order; a reader that runs out reports it through reader.reader().ok().
  virtual void Load(TableRowReader& reader) = 0;
  virtual void Save(TableWriter& writer) const = 0;
};

struct UI_DATA : AbstractTableDataBase {
  std::string_view sprite_name;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.sprite_name);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct PHOTO_CARD_DATA : AbstractTableDataBase {
  int32_t item_key = 0;
  std::string_view name;
  int32_t pay_type = 0;
  int32_t price = 0;
  std::string_view template_name;
  std::string_view ui_image;
  int32_t localize = 0;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.item_key);
    io(s.name);
    io(s.pay_type);
    io(s.price);
    io(s.template_name);
    io(s.ui_image), io(s.localize);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct PhotoCardData : PHOTO_CARD_DATA {
  bool isPaid = false;  // set by the photo-card screen
};

struct ACHIEVEMENT_DATA : AbstractTableDataBase {
  int32_t mission_key = 0;
  std::string_view target_desc;
  std::string_view reward_desc;
  std::string_view icon;
  int32_t target_value = 0;
  int32_t exp = 0;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.mission_key);
    io(s.target_desc);
    io(s.reward_desc);
    io(s.icon);
    io(s.target_value);
    io(s.exp), io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct MISSION_DATA : AbstractTableDataBase {
  std::string_view name;  // a text key
  int32_t sort = 0;
  int32_t count = 0;
  int32_t exp = 0;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.name);
    io(s.sort);
    io(s.count);
    io(s.exp);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

// id is the level number.
struct USER_LEVEL_DATA : AbstractTableDataBase {
  int32_t server_key = 0;
  int32_t exp = 0;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.server_key);
    io(s.exp);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

// id is the level number.
struct WORLD_LEVEL_DATA : AbstractTableDataBase {
  int32_t server_key = 0;
  int32_t exp = 0;
  int32_t member_count = 0;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.server_key);
    io(s.exp);
    io(s.member_count);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct AI_IMAGE_DATA : AbstractTableDataBase {
  std::string_view style;
  std::string_view gender;
  int32_t i_gender = 0;
  std::string_view category;
  std::string_view type;
  int32_t ui_type = 0;
  std::string_view value;
  std::string_view ui_string_key;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.style);
    io(s.gender);
    io(s.i_gender);
    io(s.category);
    io(s.type);
    io(s.ui_type);
    io(s.value), io(s.ui_string_key);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct AIimageData : AI_IMAGE_DATA {
  int32_t weight = 0;  // set by the AI image maker while the user chooses options
};

struct AI_IMAGE_EXCLUDE_DATA : AbstractTableDataBase {
  std::string_view style;
  int32_t i_gender = 0;
  std::string_view exclude_value;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.style);
    io(s.i_gender);
    io(s.exclude_value);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct WORLD_CHARACTER_COMPONENT_TYPE : AbstractTableDataBase {
  int32_t type_character = 0;
  int32_t type_custom = 0;
  int32_t type_world_building = 0;
  int32_t character_view = 0;
  int32_t custom_view = 0;
  int32_t world_building_view = 0;
  std::string_view title;
  std::string_view edit_template;  // the edit unit's template; empty: neither edited nor added
  std::string_view view_template;  // the view unit's template; empty: not shown
  std::string_view desc;
  int32_t total_count = 0;
  std::string_view content;
  int32_t show_yn = 0;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.type_character);
    io(s.type_custom);
    io(s.type_world_building);
    io(s.character_view), io(s.custom_view);
    io(s.world_building_view);
    io(s.title);
    io(s.edit_template);
    io(s.view_template);
    io(s.desc);
    io(s.total_count);
    io(s.content);
    io(s.show_yn);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct WORLD_WIDGET_DATA : AbstractTableDataBase {
  int32_t item_key = 0;
  int32_t theme_key = 0;
  int32_t type = 0;
  int32_t category = 0;
  int32_t action_type = 0;
  int32_t pay_type = 0;
  int32_t price = 0;
  std::string_view name;
  std::string_view db_name;
  std::string_view view_template;
  std::string_view image;
  std::string_view image_color_1;
  std::string_view image_color_2;
  std::string_view text_color_1;
  std::string_view text_color_2;
  std::string_view ui_image;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.item_key);
    io(s.theme_key);
    io(s.type);
    io(s.category);
    io(s.action_type);
    io(s.pay_type), io(s.price);
    io(s.name);
    io(s.db_name);
    io(s.view_template);
    io(s.image);
    io(s.image_color_1), io(s.image_color_2);
    io(s.text_color_1);
    io(s.text_color_2);
    io(s.ui_image);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct WorldWidgetData : WORLD_WIDGET_DATA {
  // Parsed from the colour texts while loading; all zero when a text is blank or not a colour.
  platform::Color color_text_1{0, 0, 0, 0};
  platform::Color color_text_2{0, 0, 0, 0};
  platform::Color color_image_1{0, 0, 0, 0};
  platform::Color color_image_2{0, 0, 0, 0};
  bool isPaid_Mod = false;  // set by the widget screens

  void Load(TableRowReader& r) override {
    WORLD_WIDGET_DATA::Load(r);
    ParseColor(text_color_1, color_text_1);
    ParseColor(text_color_2, color_text_2);
    ParseColor(image_color_1, color_image_1);
    ParseColor(image_color_2, color_image_2);
  }

 private:
  static void ParseColor(std::string_view text, platform::Color& into) {
    if (auto parsed = ParseTableColor(text)) into = *parsed;
  }
};

// Defined for the widget shop's themes and packages; no table asset fills them.
struct WORLD_THEME_DATA : AbstractTableDataBase {
  int32_t item_key = 0;
  int32_t pay_type = 0;
  int32_t price = 0;
  std::string_view name;
  std::string_view ui_image;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.item_key);
    io(s.pay_type);
    io(s.price);
    io(s.name);
    io(s.ui_image);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct WORLD_PACKAGE_DATA : AbstractTableDataBase {
  std::string_view name;
  int32_t pay_type = 0;
  int32_t price = 0;
  std::string_view ui_image;
  std::string_view status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.name);
    io(s.pay_type);
    io(s.price);
    io(s.ui_image);
    io(s.status);
  }
  void Load(TableRowReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct WorldPackageData : WORLD_PACKAGE_DATA {
  bool isPaid_Mod = false;  // set by the widget screens
};
