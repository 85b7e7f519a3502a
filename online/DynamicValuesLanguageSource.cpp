/*
 * Asks for the DynamicValues instance on each call, so one created or destroyed in between is
 * noticed.
 */
#include "online/DynamicValuesLanguageSource.h"

#include "online/DynamicValues.h"

namespace online {

std::string DynamicValuesLanguageSource::GetString(std::string_view language) const {
    const DynamicValues* values = DynamicValues::Instance();
    return values ? values->GetString(language) : std::string();
}

} // namespace online
