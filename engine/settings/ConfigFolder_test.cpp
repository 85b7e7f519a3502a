/*
 * Gives UserFolder made-up environments through its lookup parameter, so the process's real
 * variables play no part. A table covers which variable wins, and a second test covers the
 * exception.
 */
#include "engine/settings/ConfigFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

ConfigFolder::EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    // The lambda owns the map, so the pointers it returns stay valid while the std::function
    // holding it lives, here until the UserFolder call is over.
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(ConfigFolderTest, TheFolderFollowsXdgConfigHomeWhenAbsoluteElseHome) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> variables;
        const char* expected;
    };
    const Case cases[] = {
        {"absolute XDG_CONFIG_HOME", {{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/u"}}, "/cfg/ronda"},
        {"relative XDG_CONFIG_HOME is ignored",
         {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/u"}},
         "/home/u/.config/ronda"},
        {"only HOME", {{"HOME", "/home/u"}}, "/home/u/.config/ronda"},
    };
    for (const Case& c : cases) {
        // All rows share one assertion, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConfigFolder::UserFolder("ronda", Environment(c.variables)), std::filesystem::path(c.expected));
    }
}

TEST(ConfigFolderTest, NoFolderIsNamedWithoutEitherVariable) {
    // HOME is set but empty here, which is refused just like an unset variable.
    EXPECT_THROW(ConfigFolder::UserFolder("ronda", Environment({{"HOME", ""}})), std::runtime_error);
}

} // namespace
} // namespace engine
