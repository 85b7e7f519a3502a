// A checked, read-only view of one value inside a named JSON document (board,
// rules, saved match). Every read checks presence, type and range and throws
// DocumentError naming the document, the key path and the element; nothing is
// ever read through an unchecked operator[] or an unchecked index. A message
// names an unexpected array or object by its type only, never its content.
//
// Reading rules of the documents:
//   - numbers: an integral JSON number is read exactly (64-bit, then clamped
//     to 32-bit); a non-integral one is truncated toward zero (2.9 -> 2);
//     a boolean in a number key reads 0;
//   - truth values: a JSON boolean; a number in its place reads false;
//   - "unquoted" text: the value's printed text with every double quote
//     removed (a string's own characters, any other value as printed JSON);
//   - "printed" text: the value printed as JSON (a string keeps its quotes);
//   - kinds: a JSON number, integral and inside the enumeration's range.
// A view holds pointers into the document: the document must outlive it.
// Views cost no text: the key path of an error message is found from the
// root only when a read fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DocumentError.h"

class DocumentReader {
 public:
  using Json = nlohmann::ordered_json;

  // A view of the whole document; `document` names it in error messages.
  DocumentReader(std::string document, const Json& root);

  // Arrays and objects nested deeper than this are refused when parsing, so
  // no later recursive walk (copy, print, compare) can run out of stack.
  static constexpr int kMaxDepth = 64;

  // Parses text into a document; a syntax error or nesting deeper than
  // kMaxDepth throws DocumentError.
  static Json Parse(const std::string& document, std::string_view text);
  // Reads and parses a file; an unreadable file throws DocumentError.
  static Json ParseFile(const std::string& document, const std::string& path);

  const Json& Value() const { return *value_; }
  // "tiles[12] (\"tile02\").rents[3]"; empty for the root.
  std::string Path() const;
  const std::string& Document() const { return *document_; }

  bool IsObject() const { return value_->is_object(); }
  bool IsArray() const { return value_->is_array(); }
  bool Has(std::string_view key) const;

  // The value under `key` of this object (missing key or not an object: error).
  DocumentReader At(std::string_view key) const;
  // Element `index` of this array (not an array or out of range: error).
  // An object element with an "id" is named by it in later messages.
  DocumentReader At(std::size_t index) const;
  // Number of elements of this array (not an array: error).
  std::size_t Size() const;

  // Typed reads of this value.
  std::int32_t AsInt() const;
  bool AsBool() const;
  std::string AsText() const;      // must be a JSON string; every double quote removed
  std::string AsUnquoted() const;  // any value: printed text, double quotes removed
  std::string AsPrinted() const;   // any value: printed as JSON
  // A kind number: must be an integral JSON number in [0, count).
  std::int32_t AsEnum(std::int32_t count) const;
  // An index taken from the document: an integral number in [0, size).
  std::int32_t AsIndex(std::size_t size) const;
  std::vector<std::int32_t> AsIntArray() const;

  // Typed reads of the value under `key` (the key must be present).
  std::int32_t Int(std::string_view key) const { return At(key).AsInt(); }
  bool Bool(std::string_view key) const { return At(key).AsBool(); }
  std::string Text(std::string_view key) const { return At(key).AsText(); }
  std::string Unquoted(std::string_view key) const { return At(key).AsUnquoted(); }
  std::string Printed(std::string_view key) const { return At(key).AsPrinted(); }
  std::int32_t Enum(std::string_view key, std::int32_t count) const { return At(key).AsEnum(count); }
  std::int32_t Index(std::string_view key, std::size_t size) const { return At(key).AsIndex(size); }
  std::vector<std::int32_t> IntArray(std::string_view key) const { return At(key).AsIntArray(); }

  // Looks an id read from this value up in `index` (a map from id to an
  // entry); an unknown id throws `unknown <what> id "<id>"`.
  template <typename Map>
  auto Lookup(const Map& index, const std::string& id, std::string_view what) const -> decltype(index.find(id)->second) {
    auto found = index.find(id);
    if (found == index.end()) Fail("unknown " + std::string(what) + " id \"" + id + "\"");
    return found->second;
  }

  // Throws DocumentError "<document>: <path>: <message>".
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  static void RefuseDeepNesting(const std::string& document, std::string_view text);
  DocumentReader(const DocumentReader& parent, const Json* value) : document_(parent.document_), root_(parent.root_), value_(value) {}
  [[noreturn]] void FailType(std::string_view expected) const;

  std::shared_ptr<const std::string> document_;
  const Json* root_;
  const Json* value_;
};
