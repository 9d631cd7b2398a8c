/*
 * Checks the generated C++ as text, looking for the exact pieces that matter instead of comparing
 * the whole output. The cases cover byte values, an asset without bytes, names that need escaping,
 * and a writer with no assets.
 */
#include "content_builder/embedded_source_writer.h"

#include <gtest/gtest.h>

namespace content {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(EmbeddedSourceWriterTest, WritesEveryByteAndItsTableEntry) {
  EmbeddedSourceWriter writer;
  // The length 4 is passed because the first byte is zero and would otherwise end the string at
  // once.
  writer.Add("Embedded_Strings-ko", "text", std::string("\x00\xff\"A", 4));
  writer.Add("empty", "bytes", "");
  const std::string source = writer.Finish();
  EXPECT_TRUE(Has(source, "#include \"content/assets/embedded_assets.h\""));
  EXPECT_TRUE(Has(source, "const unsigned char kBytes0[4] = {\n    0x00, 0xff, 0x22, 0x41,\n};"));
  // The array holds one filler byte, while the table entry checked below gives the size as 0.
  EXPECT_TRUE(Has(source, "const unsigned char kBytes1[1] = {0\n};"));
  EXPECT_TRUE(Has(source, "{\"Embedded_Strings-ko\", \"text\", kBytes0, 4ul},"));
  EXPECT_TRUE(Has(source, "{\"empty\", \"bytes\", kBytes1, 0ul},"));
  EXPECT_TRUE(Has(source, "const unsigned long kCount = 2;"));
}

TEST(EmbeddedSourceWriterTest, NamesBecomeAsciiLiterals) {
  EmbeddedSourceWriter writer;
  writer.Add("a\"b\\c?한", "text", "x");
  // The question mark is octal 077, and the Korean letter is the UTF-8 bytes ED 95 9C, written as
  // 355 225 234.
  EXPECT_TRUE(Has(writer.Finish(), R"({"a\"b\\c\077\355\225\234", "text", kBytes0, 1ul})"));
}

TEST(EmbeddedSourceWriterTest, NoAssetsStillDefinesTheTable) {
  const std::string source = EmbeddedSourceWriter().Finish();
  EXPECT_TRUE(Has(source, "const Item kItems[1] = {\n    {\"\", \"\", nullptr, 0},\n};"));
  EXPECT_TRUE(Has(source, "const unsigned long kCount = 0;"));
}

}  // namespace
}  // namespace content
