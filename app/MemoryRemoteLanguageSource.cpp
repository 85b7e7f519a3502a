/*
 * Answers language lookups from a map that is filled at construction and can be changed entry by
 * entry afterwards.
 */
#include "app/MemoryRemoteLanguageSource.h"

#include <utility>

namespace app {

MemoryRemoteLanguageSource::MemoryRemoteLanguageSource(Entries entries) : entries_(std::move(entries)) {}

std::string MemoryRemoteLanguageSource::GetString(std::string_view language) const {
    // The map's transparent comparison takes the view without building a string; an unknown
    // language reads the same as an empty entry.
    const auto found = entries_.find(language);
    return found == entries_.end() ? std::string() : found->second;
}

void MemoryRemoteLanguageSource::SetString(std::string language, std::string text) {
    // Replaces the text of a language already present, where a plain insert would keep the old
    // one.
    entries_.insert_or_assign(std::move(language), std::move(text));
}

} // namespace app
