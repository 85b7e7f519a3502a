#pragma once
// The analytics SDK as the analytics facade uses it: design events (a name,
// with or without a value) and resource events (a currency flowing in or out).

#include <string_view>

namespace engine {

enum class ResourceFlow { Source, Sink };

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void DesignEvent(std::string_view eventId, double value) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                               std::string_view itemId) = 0;
};

} // namespace engine
