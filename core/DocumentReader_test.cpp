#include "core/DocumentReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Json = DocumentReader::Json;

std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const DocumentError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(DocumentReader, ReadsNumbersExactlyOrTruncatedAndClamped) {
  struct Case {
    const char* json;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"2.9", 2},
      {"-2.9", -2},
      {"-150.9", -150},
      {"16777217", 16777217},  // above 2^24: a float read would lose it
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483649", -2147483647 - 1},
      {"18446744073709551615", 2147483647},
      {"1e300", 2147483647},
      {"-1e300", -2147483647 - 1},
      {"true", 0},  // a truth value in a number key reads 0
      {"0", 0},
  };
  for (const Case& c : cases) {
    Json doc = Json::parse(std::string("{\"n\":") + c.json + "}");
    EXPECT_EQ(DocumentReader("rules", doc).Int("n"), c.expected) << c.json;
  }
}

TEST(DocumentReader, ReadsTruthValuesOnlyFromBooleans) {
  Json doc = Json::parse(R"({"t": true, "f": false, "one": 1, "text": "true"})");
  DocumentReader reader("rules", doc);
  EXPECT_TRUE(reader.Bool("t"));
  EXPECT_FALSE(reader.Bool("f"));
  EXPECT_FALSE(reader.Bool("one"));
  EXPECT_EQ(ErrorOf([&] { reader.Bool("text"); }), "rules: text: expected a truth value, found string \"true\"");
}

TEST(DocumentReader, ReadsTextForms) {
  Json doc = Json::parse(R"({"id": "ti\"le", "num": 7, "title": "Hola", "obj": {"a": "b"}})");
  DocumentReader reader("board", doc);
  EXPECT_EQ(reader.Unquoted("id"), "tile");
  EXPECT_EQ(reader.Unquoted("num"), "7");
  EXPECT_EQ(reader.Unquoted("obj"), "{a:b}");
  EXPECT_EQ(reader.Printed("title"), "\"Hola\"");
  EXPECT_EQ(reader.Printed("num"), "7");
  EXPECT_EQ(reader.Text("id"), "tile");
  EXPECT_EQ(ErrorOf([&] { reader.Text("num"); }), "board: num: expected a text, found number 7");
}

TEST(DocumentReader, ErrorsNameDocumentPathAndElement) {
  Json doc = Json::parse(R"({"tiles": [{"id": "a"}, {"id": "tile02", "rents": [1, "x"]}, {"id": 5}, 3]})");
  DocumentReader board("board", doc);
  DocumentReader tiles = board.At("tiles");
  struct Case {
    std::function<void()> read;
    std::string message;
  };
  const Case cases[] = {
      {[&] { tiles.At(1).Int("price"); }, "board: tiles[1] (\"tile02\"): missing key \"price\""},
      {[&] { tiles.At(1).IntArray("rents"); }, "board: tiles[1] (\"tile02\").rents[1]: expected a number, found string \"x\""},
      {[&] { tiles.At(2).Int("price"); }, "board: tiles[2] (5): missing key \"price\""},
      {[&] { tiles.At(3).Int("price"); }, "board: tiles[3]: expected an object, found number 3"},
      {[&] { tiles.At(4); }, "board: tiles: index 4 out of range (size 4)"},
      {[&] { board.At("cards"); }, "board: (root): missing key \"cards\""},
      // An array or object is named by its type only: it may be the whole document.
      {[&] { board.At("tiles").At("x"); }, "board: tiles: expected an object, found array"},
      {[&] { tiles.At(0).Size(); }, "board: tiles[0] (\"a\"): expected an array, found object"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(DocumentReader, ChecksKindsAndIndices) {
  Json doc = Json::parse(R"({"k": [0, 8, 9, -1, "1", 1.5, 2.0], "i": 3})");
  DocumentReader k = DocumentReader("board", doc).At("k");
  EXPECT_EQ(k.At(0).AsEnum(9), 0);
  EXPECT_EQ(k.At(1).AsEnum(9), 8);
  EXPECT_EQ(k.At(6).AsEnum(9), 2);
  EXPECT_EQ(ErrorOf([&] { k.At(2).AsEnum(9); }), "board: k[2]: kind 9 out of range (0 to 8)");
  EXPECT_EQ(ErrorOf([&] { k.At(3).AsEnum(9); }), "board: k[3]: kind -1 out of range (0 to 8)");
  EXPECT_EQ(ErrorOf([&] { k.At(4).AsEnum(9); }), "board: k[4]: expected a whole number, found string \"1\"");
  EXPECT_EQ(ErrorOf([&] { k.At(5).AsEnum(9); }), "board: k[5]: expected a whole number, found number 1.5");
  DocumentReader root("saved match", doc);
  EXPECT_EQ(root.Index("i", 4), 3);
  EXPECT_EQ(ErrorOf([&] { root.Index("i", 3); }), "saved match: i: index 3 out of range (size 3)");
}

TEST(DocumentReader, LooksUpCrossReferences) {
  Json doc = Json::parse(R"({"tiles": ["a", "zz"]})");
  DocumentReader tiles = DocumentReader("board", doc).At("tiles");
  std::map<std::string, int> index{{"a", 1}};
  EXPECT_EQ(tiles.At(0).Lookup(index, tiles.At(0).AsText(), "tile"), 1);
  EXPECT_EQ(ErrorOf([&] { tiles.At(1).Lookup(index, tiles.At(1).AsText(), "tile"); }),
            "board: tiles[1]: unknown tile id \"zz\"");
}

std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(DocumentReader, RefusesNestingDeeperThanTheBoundBeforeItCanExhaustTheStack) {
  const int bound = DocumentReader::kMaxDepth;
  const std::string refused[] = {
      std::string(100000, '['),
      Nested(100000, "[", "", "]"),
      Nested(bound + 1, "[", "", "]"),
      Nested(bound + 1, "{\"a\":", "1", "}"),
      Nested(bound / 2 + 1, "[{\"k\":", "0", "}]"),
      "{\"tiles\": [" + Nested(bound, "[", "", "]") + "]}",
  };
  for (const std::string& text : refused) {
    for (const char* document : {"board", "rules", "saved match"}) {
      EXPECT_EQ(ErrorOf([&] { DocumentReader::Parse(document, text); }),
                std::string(document) + ": nested deeper than 64 levels")
          << text.substr(0, 80);
    }
  }
  const std::string accepted[] = {
      Nested(bound, "[", "", "]"),
      Nested(bound, "{\"a\":", "1", "}"),
      "[\"" + std::string(100000, '[') + "\"]",  // brackets inside a text are not nesting
  };
  for (const std::string& text : accepted) {
    EXPECT_NO_THROW(DocumentReader::Parse("board", text)) << text.substr(0, 80);
  }
}

TEST(DocumentReader, ParsesTextAndFilesWithOrderKept) {
  Json doc = DocumentReader::Parse("rules", R"({"z": 1, "a": 2})");
  EXPECT_EQ(doc.begin().key(), "z");
  for (const char* text : {"{\"z\": ", "1e400", "[1, -1e999]", ""}) {
    EXPECT_EQ(ErrorOf([&] { DocumentReader::Parse("rules", text); }).rfind("rules: not valid JSON: ", 0), 0u) << text;
  }

  std::string path = ::testing::TempDir() + "document_reader_test.json";
  {
    std::ofstream file(path);
    file << R"({"b": [1, 2], "a": true})";
  }
  Json fromFile = DocumentReader::ParseFile("board", path);
  EXPECT_EQ(fromFile.begin().key(), "b");
  std::remove(path.c_str());
  EXPECT_EQ(ErrorOf([&] { DocumentReader::ParseFile("board", path); }), "board: cannot open \"" + path + "\"");

  {
    std::ofstream file(path);
    file << std::string(100000, '[');
  }
  EXPECT_EQ(ErrorOf([&] { DocumentReader::ParseFile("saved match", path); }), "saved match: nested deeper than 64 levels");
  std::remove(path.c_str());
}

}  // namespace
