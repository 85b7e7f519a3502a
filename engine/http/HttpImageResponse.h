#pragma once
// What a finished picture download gives back: an error text that is empty
// only when the picture arrived and decoded, and the decoded picture.

#include "engine/http/DecodedImage.h"

#include <string>

namespace engine {

struct HttpImageResponse {
    // Empty on success; otherwise the request's error text (see HttpResponse)
    // or why the picture was refused or could not be decoded.
    std::string error;
    DecodedImage image;
};

} // namespace engine
