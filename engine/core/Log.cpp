/*
 * Formats each message on the calling thread, then hands it under one lock to the sink, or to
 * stderr while none is set.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

LogSink currentSink;
std::mutex sinkMutex;  // Pictures are decoded, and may be found damaged, on worker threads.

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
    // Longer messages are cut to 1023 characters, which leaves room for the closing null.
    std::array<char, 1024> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    // Held while the sink runs, so a sink must not log or set a sink itself: this mutex cannot be
    // locked twice by one thread.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line.data());
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Problem ? "Problem: " : "", line.data());
    }
}

}  // namespace

void logNote(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Note, format, arguments);
    va_end(arguments);
}

void logProblem(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Problem, format, arguments);
    va_end(arguments);
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

}  // namespace engine
