#pragma once
// Reads an array answer into a list of records, element by element in
// order, with the record's reader; any element it refuses refuses the list.

#include "online/AnswerFields.h"

#include <vector>

namespace online {

template <typename Reader>
auto ReadRecordList(const Json& answer, Reader read) {
    std::vector<decltype(read(answer))> records;
    for (const Json& element : RequireArray(answer)) records.push_back(read(element));
    return records;
}

} // namespace online
