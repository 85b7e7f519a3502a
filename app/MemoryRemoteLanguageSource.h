#pragma once
// Remote language tables held in memory: the entries a test (or a build
// without the remote values) gives, by language name.

#include "app/RemoteLanguageSource.h"

#include <map>
#include <string>

namespace app {

class MemoryRemoteLanguageSource : public RemoteLanguageSource {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit MemoryRemoteLanguageSource(Entries entries = {});

    std::string GetString(std::string_view language) const override;
    void SetString(std::string language, std::string text);

private:
    Entries entries_;
};

} // namespace app
