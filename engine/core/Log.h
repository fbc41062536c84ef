#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Note, Problem };
using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Logs a diagnostic line, formatted as by printf.
[[gnu::format(printf, 1, 2)]] void logNote(const char* format, ...);
/// Logs that something is missing, damaged or failed.
[[gnu::format(printf, 1, 2)]] void logProblem(const char* format, ...);
/// Sends the log somewhere else; an empty sink sends it to stderr again. Any thread may log: the sink is given one
/// line at a time.
void setLogSink(LogSink sink);

}  // namespace engine
