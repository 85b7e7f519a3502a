// A libFuzzer custom mutator for the JSON documents: most mutations parse the
// input and change one value of the tree (a boundary number, a flipped truth
// value, an id taken from elsewhere in the document, a removed key or element,
// a copied element, a value of another kind), so that the readers' checks
// behind the JSON syntax get exercised; the rest are libFuzzer's own byte
// mutations. Include it in exactly one fuzz target source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace json_mutator {

using Json = nlohmann::ordered_json;

// One value of the tree and where it sits (parent null: the root).
struct Slot {
  Json* parent;
  std::string key;  // in an object parent
  std::size_t index;  // in an array parent
  Json* value;
};

inline void Collect(Json& value, Json* parent, const std::string& key, std::size_t index, std::vector<Slot>& slots,
                    std::vector<std::string>& texts) {
  slots.push_back({parent, key, index, &value});
  if (value.is_string()) texts.push_back(value.get<std::string>());
  if (value.is_object()) {
    for (auto& [childKey, child] : value.items()) Collect(child, &value, childKey, 0, slots, texts);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) Collect(value[i], &value, std::string(), i, slots, texts);
  }
}

inline Json BoundaryNumber(std::minstd_rand& random) {
  static const std::vector<Json> numbers = {-1, 0, 1, 2, 3, 4, 5, 7, 12, 40, 100, 2.9, -2.9, 1e10, -1e10,
                                            std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min(), 2147483648LL, 16777217};
  return numbers[random() % numbers.size()];
}

inline void Mutate(Json& root, std::minstd_rand& random) {
  std::vector<Slot> slots;
  std::vector<std::string> texts;
  Collect(root, nullptr, std::string(), 0, slots, texts);
  const Slot slot = slots[random() % slots.size()];
  // Value changes keep most documents readable; removals and copies are rarer.
  static const int kinds[] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 6};
  switch (kinds[random() % std::size(kinds)]) {
    case 0:
      *slot.value = BoundaryNumber(random);
      break;
    case 1:
      *slot.value = slot.value->is_boolean() ? Json(!slot.value->get<bool>()) : Json(random() % 2 == 0);
      break;
    case 2:
      *slot.value = texts.empty() || random() % 4 == 0 ? Json("\"") : Json(texts[random() % texts.size()]);
      break;
    case 3:  // remove the value from its parent
      if (slot.parent == nullptr) break;
      if (slot.parent->is_object())
        slot.parent->erase(slot.key);
      else
        slot.parent->erase(slot.index);
      break;
    case 4:  // a copy of another value, appended to an array or replacing this one
    {
      Json copy = *slots[random() % slots.size()].value;
      if (slot.value->is_array())
        slot.value->push_back(std::move(copy));
      else
        *slot.value = std::move(copy);
      break;
    }
    case 5: {
      static const std::vector<Json> others = {nullptr, Json::array(), Json::object(), "", "0"};
      *slot.value = others[random() % others.size()];
      break;
    }
    default:
      if (slot.value->is_array() && !slot.value->empty()) slot.value->erase(slot.value->size() - 1);
      break;
  }
}

}  // namespace json_mutator

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  if (random() % 8 != 0) {
    json_mutator::Json document = json_mutator::Json::parse(data, data + size, nullptr, false);
    if (!document.is_discarded()) {
      json_mutator::Mutate(document, random);
      const std::string text = document.dump();
      if (text.size() <= maxSize) {
        std::memcpy(data, text.data(), text.size());
        return text.size();
      }
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
