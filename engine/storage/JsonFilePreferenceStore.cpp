#include "engine/storage/JsonFilePreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using Values = MemoryPreferenceStore::Values;
using nlohmann::json;

constexpr mode_t kFileMode = 0600;

MemoryPreferenceStore::Value ReadValue(const std::string& key, const json& value) {
    const auto outOfRange = [&key] { return std::runtime_error("the value of \"" + key + "\" is out of range"); };
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) throw outOfRange();
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) throw outOfRange();
        return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number < -std::numeric_limits<float>::max() || number > std::numeric_limits<float>::max())
            throw outOfRange();
        return static_cast<float>(number);
    }
    if (value.is_string()) return value.get<std::string>();
    throw std::runtime_error("the value of \"" + key + "\" is not a number or a text");
}

Values ParseValues(const std::string& text) {
    const json document = json::parse(text);
    if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
    Values values;
    for (const auto& [key, value] : document.items()) values.emplace(key, ReadValue(key, value));
    return values;
}

// The float's shortest decimal form, so the file shows 0.1 and not 0.100000001.
double ShortestDouble(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

std::string PrintValues(const Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            document[key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            document[key] = ShortestDouble(*real);
        else
            document[key] = std::get<std::string>(value);
    }
    return document.dump(2) + "\n";
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// A name beside the file that no earlier corrupt copy holds.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = stem;
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    return aside;
}

void MoveAside(const std::filesystem::path& file, const std::string& reason) {
    const std::filesystem::path aside = AsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        Log::Error("Preferences file " + file.string() + " is unreadable (" + reason +
                   ") and could not be moved aside (" + error.message() + "); starting with no preferences");
    else
        Log::Error("Preferences file " + file.string() + " is unreadable (" + reason + "); kept as " +
                   aside.string() + "; starting with no preferences");
}

Values LoadValues(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    try {
        const std::optional<std::string> text = ReadFileText(file);
        if (!text) throw std::runtime_error("the file cannot be read");
        return ParseValues(*text);
    } catch (const std::exception& failure) {
        MoveAside(file, failure.what());
        return {};
    }
}

} // namespace

JsonFilePreferenceStore::JsonFilePreferenceStore(std::filesystem::path file)
    : JsonFilePreferenceStore(file, LoadValues(file)) {}

JsonFilePreferenceStore::JsonFilePreferenceStore(std::filesystem::path file, Values values)
    : MemoryPreferenceStore(std::move(values)), file_(std::move(file)) {}

JsonFilePreferenceStore::~JsonFilePreferenceStore() {
    if (HasUnsavedChanges()) Save();
}

bool JsonFilePreferenceStore::Save() {
    try {
        WriteFileAtomically(file_, PrintValues(AllValues()), kFileMode);
    } catch (const std::exception& failure) {
        Log::Error(std::string("Preferences not saved: ") + failure.what());
        return false;
    }
    MarkSaved();
    return true;
}

} // namespace engine
