#pragma once
// The remote language tables for the localization: the remote values' entry
// named after the language, from the DynamicValues instance of the moment;
// empty when there is no instance.

#include "app/RemoteLanguageSource.h"

namespace online {

class DynamicValuesLanguageSource : public app::RemoteLanguageSource {
public:
    std::string GetString(std::string_view language) const override;
};

} // namespace online
