/*
 * Checks a link and hands it to xdg-open as a separate process. Open first asks IsOpenable; a
 * refused link leads to a warning with at most its scheme, and an accepted one goes to the spawner
 * given at construction. SpawnDetached is the default spawner, and a test can put its own function
 * in its place. True from Open means that the program started, not that a page was shown.
 */
#include "engine/device/BrowserLauncher.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kHttpsPrefix = "https://";

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

constexpr std::size_t kMaxLoggedSchemeLength = 16;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A scheme name as RFC 3986 spells it: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ).
bool IsSchemeName(std::string_view text) {
    // A 16-letter name passes and a 17-letter one does not. The empty check must come before
    // front().
    if (text.empty() || text.size() > kMaxLoggedSchemeLength || !IsAsciiLetter(text.front())) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
}

// The scheme for the refusal line, only when it is a well-formed scheme name:
// anything else before the colon may be private data or forge log lines.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || !IsSchemeName(url.substr(0, colon))) return "none";
    return Lowercase(url.substr(0, colon));
}

} // namespace

BrowserLauncher::BrowserLauncher(Spawner spawner) : spawner_(std::move(spawner)) {}

bool BrowserLauncher::IsOpenable(std::string_view url) {
    if (url.size() <= kHttpsPrefix.size() || Lowercase(url.substr(0, kHttpsPrefix.size())) != kHttpsPrefix)
        return false;
    // Only the characters a link may hold (RFC 3986): no spaces, quotes or controls.
    constexpr std::string_view kLinkPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
    const bool linkCharacters = std::all_of(url.begin(), url.end(), [&](char c) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return letterOrDigit || kLinkPunctuation.find(c) != std::string_view::npos;
    });
    return linkCharacters && url[kHttpsPrefix.size()] != '/';
}

bool BrowserLauncher::Open(std::string_view url) const {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open a link that is not a plain https link (scheme \"" + SchemeOf(url) + "\")");
        return false;
    }
    // The link is one argument of its own, and since it begins with https it cannot be read as an
    // option.
    if (!spawner_({"xdg-open", std::string(url)})) {
        Log::Error("Could not start xdg-open to open a link");
        return false;
    }
    return true;
}

bool BrowserLauncher::SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    // posix_spawnp wants non-const pointers; these point into the strings of arguments, which
    // outlive the call.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Waiting for the child keeps it from staying behind as a zombie, and the detached thread
    // spares the caller that wait.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace engine
