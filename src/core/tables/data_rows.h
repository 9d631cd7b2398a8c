/*
 * Defines the in-memory row of each data table as a struct that reads itself from a TableReader
 * and writes itself to a TableWriter. Load and Save are virtual and forward to the row's static
 * Fields template, which visits the fields one after another. The order of those calls is the file
 * layout; the order of the declarations plays no part in it. Some derived rows add values that are
 * not in the file, such as parsed colours and paid flags, and these stay outside Fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/tables/table_color.h"
#include "platform/scene/math.h"
#include "platform/tables/table_reader.h"
#include "platform/tables/table_writer.h"

// The rows of the data tables. Each lists its file fields once, in file order (Fields), and reads and writes
// through that one list, so the reader and the fixture writer cannot disagree about a layout.

struct AbstractTableDataBase {
  // The base does not read it: each derived Fields passes it first, and a new row type has to do
  // so too.
  int32_t id = 0;

  // Lets a row be destroyed through a base pointer, which the strings in the derived rows need.
  virtual ~AbstractTableDataBase() = default;
  // Reads the row's fields in file order; a reader that runs out reports it through reader.ok().
  virtual void Load(TableReader& reader) = 0;
  virtual void Save(TableWriter& writer) const = 0;
};

struct UI_DATA : AbstractTableDataBase {
  std::string sprite_name;
  std::string status;

  // Self is deduced as the plain type from Load and as const from Save, so one body serves both
  // directions. Io has to accept an int32_t and a std::string; a field of another type needs
  // support in both the reader and the writer.
  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    // No name is passed along with a value. Swapping this line with the next, both strings, would
    // put each text into the other's member without any error.
    io(s.sprite_name);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct PHOTO_CARD_DATA : AbstractTableDataBase {
  int32_t item_key = 0;
  std::string name;
  int32_t pay_type = 0;
  int32_t price = 0;
  std::string template_name;
  std::string ui_image;
  int32_t localize = 0;
  std::string status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.item_key);
    io(s.name);
    io(s.pay_type);
    io(s.price);
    io(s.template_name);
    // The comma operator runs its left side first, so ui_image is still handled before localize,
    // as it would be on two lines.
    io(s.ui_image), io(s.localize);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct PhotoCardData : PHOTO_CARD_DATA {
  // Not part of the inherited Fields, so it is neither read nor saved and starts as false in each
  // new row.
  bool isPaid = false;  // set by the photo-card screen
};

struct ACHIEVEMENT_DATA : AbstractTableDataBase {
  int32_t mission_key = 0;
  std::string target_desc;
  std::string reward_desc;
  std::string icon;
  int32_t target_value = 0;
  int32_t exp = 0;
  std::string status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.mission_key);
    io(s.target_desc);
    io(s.reward_desc);
    io(s.icon);
    // Three strings come before this number, so its place in the file depends on their lengths and
    // the row has to be read from front to back.
    io(s.target_value);
    io(s.exp), io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct MISSION_DATA : AbstractTableDataBase {
  std::string name;  // a text key
  int32_t sort = 0;
  int32_t count = 0;
  int32_t exp = 0;
  std::string status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.name);
    io(s.sort);
    io(s.count);
    io(s.exp);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

// id is the level number.
struct USER_LEVEL_DATA : AbstractTableDataBase {
  int32_t server_key = 0;
  int32_t exp = 0;
  std::string status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    // The level arrives as id, so there is no separate level member.
    io(s.id);
    io(s.server_key);
    io(s.exp);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

// id is the level number.
struct WORLD_LEVEL_DATA : AbstractTableDataBase {
  int32_t server_key = 0;
  int32_t exp = 0;
  int32_t member_count = 0;
  std::string status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.server_key);
    io(s.exp);
    // Standing between exp and status, this field makes the layout differ from USER_LEVEL_DATA, so
    // neither type can read the other's table.
    io(s.member_count);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct AI_IMAGE_DATA : AbstractTableDataBase {
  std::string style;
  std::string gender;
  // A file field of its own; it is not derived from gender while loading.
  int32_t i_gender = 0;
  std::string category;
  std::string type;
  int32_t ui_type = 0;
  std::string value;
  std::string ui_string_key;
  std::string status;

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
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct AIimageData : AI_IMAGE_DATA {
  // Outside the inherited Fields, so loading does not touch it and Save drops it.
  int32_t weight = 0;  // set by the AI image maker while the user chooses options
};

// Carries style and i_gender as AI_IMAGE_DATA does, but not the gender text, so i_gender is the
// only gender field the two rows share.
struct AI_IMAGE_EXCLUDE_DATA : AbstractTableDataBase {
  std::string style;
  int32_t i_gender = 0;
  std::string exclude_value;
  std::string status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.style);
    io(s.i_gender);
    io(s.exclude_value);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

// The one table row here without a status text: its layout ends with the integer show_yn, so code
// written over all row types cannot count on status.
struct WORLD_CHARACTER_COMPONENT_TYPE : AbstractTableDataBase {
  int32_t type_character = 0;
  int32_t type_custom = 0;
  int32_t type_world_building = 0;
  int32_t character_view = 0;
  int32_t custom_view = 0;
  int32_t world_building_view = 0;
  std::string title;
  std::string template_name;
  std::string template_name2;
  std::string desc;
  int32_t total_count = 0;
  std::string content;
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
    io(s.template_name);
    io(s.template_name2), io(s.desc);
    io(s.total_count);
    io(s.content);
    io(s.show_yn);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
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
  std::string name;
  std::string db_name;
  std::string template_name;
  std::string image;
  // The four colours stay as text at this level, so Save writes back the texts that were read.
  std::string image_color_1;
  std::string image_color_2;
  std::string text_color_1;
  std::string text_color_2;
  std::string ui_image;
  std::string status;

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
    io(s.template_name);
    io(s.image);
    io(s.image_color_1), io(s.image_color_2);
    io(s.text_color_1);
    io(s.text_color_2);
    io(s.ui_image);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

// Save is inherited and writes the colour texts, not the parsed colours. A change made only to
// color_text_1 is therefore lost on saving.
struct WorldWidgetData : WORLD_WIDGET_DATA {
  // Parsed from the colour texts while loading; all zero when a text is blank or not a colour.
  platform::Color color_text_1{0, 0, 0, 0};
  platform::Color color_text_2{0, 0, 0, 0};
  platform::Color color_image_1{0, 0, 0, 0};
  platform::Color color_image_2{0, 0, 0, 0};
  bool isPaid_Mod = false;  // set by the widget screens

  void Load(TableReader& r) override {
    // Has to run first: it fills the four texts parsed below. Parsed earlier, they would still be
    // unset and the colours would stay zero.
    WORLD_WIDGET_DATA::Load(r);
    ParseColor(text_color_1, color_text_1);
    ParseColor(text_color_2, color_text_2);
    ParseColor(image_color_1, color_image_1);
    ParseColor(image_color_2, color_image_2);
  }

 private:
  static void ParseColor(const std::string& text, platform::Color& into) {
    // When parsing gives nothing, into keeps what it held. The zeros for such a text come from the
    // member initialisers, so this relies on loading into a fresh row.
    if (auto parsed = ParseTableColor(text)) into = *parsed;
  }
};

// Defined for the widget shop's themes and packages; no table asset fills them.
struct WORLD_THEME_DATA : AbstractTableDataBase {
  int32_t item_key = 0;
  int32_t pay_type = 0;
  int32_t price = 0;
  std::string name;
  std::string ui_image;
  std::string status;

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
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

// Unlike WORLD_THEME_DATA it has no item_key, so id is its only key.
struct WORLD_PACKAGE_DATA : AbstractTableDataBase {
  std::string name;
  int32_t pay_type = 0;
  int32_t price = 0;
  std::string ui_image;
  std::string status;

  template <class Self, class Io>
  static void Fields(Self& s, Io& io) {
    io(s.id);
    io(s.name);
    io(s.pay_type);
    io(s.price);
    io(s.ui_image);
    io(s.status);
  }
  void Load(TableReader& r) override { Fields(*this, r); }
  void Save(TableWriter& w) const override { Fields(*this, w); }
};

struct WorldPackageData : WORLD_PACKAGE_DATA {
  // Lives in memory only, like the flag in PhotoCardData.
  bool isPaid_Mod = false;  // set by the widget screens
};
