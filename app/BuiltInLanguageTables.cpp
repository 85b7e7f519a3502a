/*
 * Reads each listed document in turn and collects the tables that parse. The try block lies inside
 * the loop, so a bad document costs only its own language.
 */
#include "app/BuiltInLanguageTables.h"

#include "app/LanguageTableError.h"
#include "app/LanguageTableReader.h"
#include "engine/log/Log.h"

#include <string>

namespace app {

LocalizationSetting BuiltInLanguageTables::Load(const engine::Resources& resources) {
    LocalizationSetting setting;
    for (std::string_view resource : kResources) {
        try {
            // Requiring the file first raises the error for a missing one, and the quoted path
            // lets the reader's messages name it.
            const std::string source = "\"" + resources.Require(resource).string() + "\"";
            setting.languajeData.push_back(LanguageTableReader::Read(resources.ReadText(resource), source));
        } catch (const engine::ResourceError& error) {
            engine::Log::Error(std::string("Built-in language table left out: ") + error.what());
        } catch (const LanguageTableError& error) {
            engine::Log::Error(std::string(error.what()) + "; it is left out");
        }
    }
    return setting;
}

} // namespace app
