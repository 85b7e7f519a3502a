/*
 * Checks the error lookup with fixed texts, then checks that the keys it can return are
 * translated. The first test needs no runtime; the second starts one for each language, loads the
 * built-in tables and asks the localization manager for each key.
 */
#include "online/LoginErrorMaps.h"

#include "app/BuiltInLanguageTables.h"
#include "app/LocalizationManager.h"
#include "engine/runtime/SceneObject.h"
#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

namespace online {
namespace {

TEST(LoginErrorMaps, AFailurePicksTheFirstEntryWhoseCodeItHoldsOrWhoseKeyHoldsIt) {
    // The same 409 status line appears as a login and as a registration to show that the kind
    // picks the table. 418 and "000 No Answer" match nothing and fall to the unknown error, while
    // an empty text is found in the first key, so it gives the 400 message in all three tables.
    const struct {
        const char* error;
        ErrorEventType type;
        const char* key;
    } cases[] = {
        {"HTTP/1.1 401 Unauthorized", ErrorEventType::Login, "logIn_txt_error_s_401"},
        {"HTTP/1.1 503 Service Unavailable", ErrorEventType::Login, "logIn_txt_error_s_503"},
        {"HTTP/1.1 418 I'm a teapot", ErrorEventType::Login, "Unknow Error"},
        {"HTTP/1.1 409 Conflict", ErrorEventType::Login, "logIn_txt_error_s_409"},
        {"HTTP/1.1 409 Conflict", ErrorEventType::Register, "logIn_txt_error_r_409"},
        {"HTTP/1.1 500 Internal Server Error", ErrorEventType::Register, "logIn_txt_error_r_500"},
        {"510", ErrorEventType::Generic, "logIn_txt_error_g_510"},
        {"300", ErrorEventType::Generic, "logIn_txt_error_g_300"},
        {"000 No Answer", ErrorEventType::Login, "Unknow Error"},
        {"", ErrorEventType::Login, "logIn_txt_error_r_400"},
        {"", ErrorEventType::Register, "logIn_txt_error_r_400"},
        {"", ErrorEventType::Generic, "logIn_txt_error_r_400"},
        {"error_s_4", ErrorEventType::Login, "logIn_txt_error_s_401"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoginErrorMaps::handleErrorCode(c.error, c.type), c.key)
            << "\"" << c.error << "\" as " << static_cast<int>(c.type);
}

TEST(LoginErrorMaps, EveryKeyOfTheMapsHasATextInEachLanguage) {
    for (const app::Language language : {app::Language::Spanish, app::Language::English, app::Language::Portuguese}) {
        engine::TestHost host;
        const engine::Resources assets(engine::Resources::DefaultAssetsFolder());
        const app::LocalizationManager& localization =
            host.GetRuntime()
                .CreateObject("Localization")
                .AddComponent<app::LocalizationManager>(app::LocalizationManagerOptions{
                    .gameLanguage = language, .localizationSettings = {app::BuiltInLanguageTables::Load(assets)}});
        // A failed lookup gives a text that begins with "Missing_Key", for which rfind from
        // position 0 returns 0. Other texts return npos, so "not 0" means the key was found.
        for (const LoginErrorMaps::Map* map : {&LoginErrorMaps::loginErrorMsg(), &LoginErrorMaps::registerErrorMsg(),
                                               &LoginErrorMaps::genericErrorMsg()})
            for (const auto& [code, key] : *map)
                EXPECT_NE(localization.GetLocalizedValue(key).rfind("Missing_Key", 0), 0u) << key;
        // The fallback message is used as a key too.
        EXPECT_NE(localization.GetLocalizedValue(LoginErrorMaps::kUnknownError).rfind("Missing_Key", 0), 0u);
    }
}

} // namespace
} // namespace online
