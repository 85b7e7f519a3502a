/*
 * Installs a forwarding sink on construction and clears it on destruction; any level other than
 * Warning is written as Info.
 */
#include "app/CoreLogBridge.h"

#include "core/CoreLog.h"
#include "engine/log/Log.h"

#include <string_view>

namespace app {

CoreLogBridge::CoreLogBridge() {
    CoreLog::SetSink([](CoreLog::Level level, std::string_view line) {
        engine::Log::Write(level == CoreLog::Level::Warning ? engine::LogLevel::Warning : engine::LogLevel::Info, line);
    });
}

CoreLogBridge::~CoreLogBridge() { CoreLog::SetSink(nullptr); }

} // namespace app
