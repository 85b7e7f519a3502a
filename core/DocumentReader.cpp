/*
 * Turns JSON text into game values and throws a DocumentError that names the place of a refused
 * one. Parse or ParseFile yields the tree, a reader made on its root walks down with At, and the
 * As methods convert the value it stands on. Readers hold plain pointers into the tree, so it must
 * outlive them and stay unchanged. At records no key path; Path searches for it from the root when
 * asked.
 */
#include "core/DocumentReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/Saturate.h"

namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Drops inner quotes too, not just an enclosing pair: a"b"c becomes abc.
std::string WithoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

// What a message shows of an unexpected value: an array or object by its type
// only (it may be huge), anything else with its printed text.
std::string Described(const DocumentReader::Json& value) {
  if (value.is_structured()) return value.type_name();
  return std::string(value.type_name()) + " " + value.dump();
}

// Reads a JSON number as a 32-bit integer: integral values exactly, clamped;
// non-integral ones truncated toward zero, clamped.
std::int32_t ClampedInt(const DocumentReader::Json& value) {
  // Unsigned comes first because is_number_integer is true for it as well, and a value beyond the
  // signed 64-bit range would turn negative there. 3000000000 gives 2147483647.
  if (value.is_number_unsigned()) {
    return static_cast<std::int32_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kIntMax));
  }
  if (value.is_number_integer()) {
    return SaturateToInt32(value.get<std::int64_t>());
  }
  double number = std::trunc(value.get<double>());
  // The negated test also catches NaN, which fails every ordered comparison, and gives the
  // minimum. Both bounds are checked before the cast, which is undefined out of range: 2.9 gives
  // 2, 1e12 gives 2147483647.
  if (!(number >= static_cast<double>(kIntMin))) return static_cast<std::int32_t>(kIntMin);
  if (number > static_cast<double>(kIntMax)) return static_cast<std::int32_t>(kIntMax);
  return static_cast<std::int32_t>(number);
}

// Accepts 3 and 3.0 but not 3.5. Size is not checked, so 1e12 passes and is clamped later.
bool IsIntegral(const DocumentReader::Json& value) {
  if (value.is_number_integer()) return true;
  if (!value.is_number_float()) return false;
  double number = value.get<double>();
  return std::isfinite(number) && std::trunc(number) == number;
}

// The key path from `node` down to `target` ("tiles[12] (\"tile02\").rents[3]"),
// an array element named by its "id"; false when `target` is not below `node`.
bool PathTo(const DocumentReader::Json& node, const DocumentReader::Json* target, std::string& path) {
  // Nodes are compared by address, so an equal value elsewhere in the tree is not mistaken for the
  // target.
  if (&node == target) return true;
  const std::size_t length = path.size();
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      path += (length == 0 ? "" : ".") + it.key();
      if (PathTo(it.value(), target, path)) return true;
      // Cuts off the branch that failed, so the path holds only the keys of the current descent.
      path.resize(length);
    }
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) {
      const DocumentReader::Json& element = node[i];
      path += "[" + std::to_string(i) + "]";
      if (element.is_object()) {
        auto id = element.find("id");
        if (id != element.end() && (id->is_string() || id->is_number())) {
          path += " (" + (id->is_string() ? "\"" + id->get<std::string>() + "\"" : id->dump()) + ")";
        }
      }
      if (PathTo(element, target, path)) return true;
      path.resize(length);
    }
  }
  return false;
}

// A string that prints as itself between quotes (nothing to escape).
bool PrintsPlain(const std::string& text) {
  // Without the cast, bytes of non-ASCII text would be negative where char is signed and count as
  // control characters.
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

// Keeps the address of root, so a temporary must not be passed: it would be gone before the first
// read.
DocumentReader::DocumentReader(std::string document, const Json& root)
    : document_(std::make_shared<const std::string>(std::move(document))), root_(&root), value_(&root) {}

// Searches depth first, so the cost grows with the document; the root itself gives an empty path.
std::string DocumentReader::Path() const {
  std::string path;
  PathTo(*root_, value_, path);
  return path;
}

DocumentReader::Json DocumentReader::Parse(const std::string& document, std::string_view text) {
  RefuseDeepNesting(document, text);
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {  // syntax errors and numbers beyond a double
    throw DocumentError(document + ": not valid JSON: " + error.what());
  }
}

// A scan of the brackets outside strings, ahead of the parse: cheaper than a
// parser callback, and the parser then never meets a deep tree.
void DocumentReader::RefuseDeepNesting(const std::string& document, std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the character after a backslash, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Counted before the comparison, so exactly kMaxDepth levels still pass.
      if (++depth > kMaxDepth)
        throw DocumentError(document + ": nested deeper than " + std::to_string(kMaxDepth) + " levels");
    } else if (c == ']' || c == '}') {
      // Bracket kinds are not matched and the depth may fall below zero; the parser refuses such
      // text.
      --depth;
    }
  }
}

DocumentReader::Json DocumentReader::ParseFile(const std::string& document, const std::string& path) {
  // Binary mode avoids line-end translation, so positions in the parser's messages fit the bytes
  // on disk.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DocumentError(document + ": cannot open \"" + path + "\"");
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(document, text.str());
}

bool DocumentReader::Has(std::string_view key) const {
  // False on anything but an object; true for a key that holds null.
  return value_->is_object() && value_->find(key) != value_->end();
}

// A missing key throws, so an optional one needs Has first.
DocumentReader DocumentReader::At(std::string_view key) const {
  if (!value_->is_object()) FailType("an object");
  auto found = value_->find(key);
  if (found == value_->end()) Fail("missing key \"" + std::string(key) + "\"");
  return DocumentReader(*this, &*found);
}

DocumentReader DocumentReader::At(std::size_t index) const {
  if (!value_->is_array()) FailType("an array");
  if (index >= value_->size()) {
    Fail("index " + std::to_string(index) + " out of range (size " + std::to_string(value_->size()) + ")");
  }
  return DocumentReader(*this, &(*value_)[index]);
}

std::size_t DocumentReader::Size() const {
  if (!value_->is_array()) FailType("an array");
  return value_->size();
}

std::int32_t DocumentReader::AsInt() const {
  // Both truth values read as 0, true included; a text or null throws.
  if (value_->is_boolean()) return 0;
  if (!value_->is_number()) FailType("a number");
  return ClampedInt(*value_);
}

bool DocumentReader::AsBool() const {
  if (value_->is_boolean()) return value_->get<bool>();
  // The counterpart of AsInt: a number reads as false, even 1.
  if (value_->is_number()) return false;
  FailType("a truth value");
}

std::string DocumentReader::AsText() const {
  if (!value_->is_string()) FailType("a text");
  return WithoutQuotes(value_->get_ref<const std::string&>());
}

std::string DocumentReader::AsUnquoted() const {
  // A text is taken raw because dump would escape it, turning a line break into a backslash and an
  // n. Other kinds are printed first, so {"a":1} becomes {a:1}.
  if (value_->is_string()) return WithoutQuotes(value_->get_ref<const std::string&>());
  return WithoutQuotes(value_->dump());
}

std::string DocumentReader::AsPrinted() const {
  if (value_->is_string()) {
    const std::string& text = value_->get_ref<const std::string&>();
    // A plain text needs only its quotes; one with a quote, backslash or control character goes
    // through dump to be escaped.
    if (PrintsPlain(text)) return "\"" + text + "\"";
  }
  return value_->dump();
}

std::int32_t DocumentReader::AsEnum(std::int32_t count) const {
  if (!IsIntegral(*value_)) FailType("a whole number");
  // Clamping cannot bring a bad value into range: 5000000000 becomes 2147483647, which no count
  // exceeds. The message prints the unclamped value.
  std::int32_t kind = ClampedInt(*value_);
  if (kind < 0 || kind >= count) {
    Fail("kind " + value_->dump() + " out of range (0 to " + std::to_string(count - 1) + ")");
  }
  return kind;
}

std::int32_t DocumentReader::AsIndex(std::size_t size) const {
  if (!IsIntegral(*value_)) FailType("a whole number");
  std::int32_t index = ClampedInt(*value_);
  // The sign is tested before the cast to an unsigned type. With size 0 even index 0 is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    Fail("index " + value_->dump() + " out of range (size " + std::to_string(size) + ")");
  }
  return index;
}

std::vector<std::int32_t> DocumentReader::AsIntArray() const {
  // Size throws on anything but an array before storage is reserved. Elements follow AsInt, so [1,
  // true, 2.7] gives 1, 0 and 2.
  std::size_t size = Size();
  std::vector<std::int32_t> numbers;
  numbers.reserve(size);
  for (std::size_t i = 0; i < size; ++i) numbers.push_back(At(i).AsInt());
  return numbers;
}

void DocumentReader::Fail(const std::string& message) const {
  std::string path = Path();
  throw DocumentError(*document_ + ": " + (path.empty() ? std::string("(root)") : path) + ": " + message);
}

// A text where a number is due reads: expected a number, found string "abc".
void DocumentReader::FailType(std::string_view expected) const {
  Fail("expected " + std::string(expected) + ", found " + Described(*value_));
}
