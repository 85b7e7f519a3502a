#pragma once
// Where the localization finds the remote language tables: the remote values'
// text entry named after the language ("Spanish", "English", "Portuguese"),
// empty when there is none.

#include <string>
#include <string_view>

namespace app {

class RemoteLanguageSource {
public:
    virtual ~RemoteLanguageSource() = default;
    virtual std::string GetString(std::string_view language) const = 0;
};

} // namespace app
