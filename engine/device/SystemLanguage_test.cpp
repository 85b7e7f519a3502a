/*
 * Feeds SystemLanguage made-up environments through its lookup parameter, so the result does not
 * depend on the machine running the test. One table covers both the order of the variables and the
 * parsing of their values.
 */
#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace engine {
namespace {

struct LanguageCase {
    // A variable left out of the map is unset; one mapped to "" is set but empty. Both must be
    // passed over.
    std::map<std::string, std::string> environment;
    std::string expected;
};

TEST(SystemLanguage, ComesFromTheFirstLocaleVariableThatIsSet) {
    const LanguageCase cases[] = {
        {{{"LANG", "es_ES.UTF-8"}}, "Spanish"},
        {{{"LANG", "pt_BR.UTF-8"}}, "Portuguese"},
        {{{"LANG", "en_US"}}, "English"},
        {{{"LANG", "fr"}}, "French"},
        {{{"LANG", "sr_RS@latin"}}, "SerboCroatian"},
        {{{"LANG", "EN_GB.utf8"}}, "English"},
        {{{"LC_MESSAGES", "pt_PT.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, "Portuguese"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "pt_PT"}, {"LANG", "es_ES"}}, "English"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "es_AR"}}, "Spanish"},
        {{{"LC_ALL", "C"}, {"LANG", "es_ES"}}, "Unknown"},
        {{{"LANG", "POSIX"}}, "Unknown"},
        {{{"LANG", "C.UTF-8"}}, "Unknown"},
        {{{"LANG", "tlh_KX"}}, "Unknown"},
        {{}, "Unknown"},
    };
    for (const LanguageCase& c : cases) {
        // The returned pointer refers to text inside the case's map, which outlives the call that
        // reads it.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SystemLanguage::FromEnvironment(lookup), c.expected)
            << "LC_ALL/LC_MESSAGES/LANG case expecting " << c.expected;
    }
}

} // namespace
} // namespace engine
