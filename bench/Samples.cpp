/*
 * Times work, reads memory and formats text for the measurements, which hand their rows to report;
 * its running count of missed goals decides what everyGoalMet answers.
 */
#include "bench/Samples.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <fstream>

namespace bench {
namespace {

// Counts this process only; an endurance part run apart tells of its misses by its exit.
int goalsMissed = 0;

}  // namespace

double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double millisecondsOf(const std::function<void()>& work) {
    const double start = now();
    work();
    return now() - start;
}

double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Skips the name and its colon; stod passes over the blanks and stops at the unit, so
        // "VmRSS:  20480 kB" gives 20.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

double Samples::percentile(double percent) const {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // The rank is cut down, not interpolated: of ten values the median is the fifth, as 4.5
    // becomes index 4.
    return sorted.empty() ? 0
                          : sorted[static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1))];
}

std::string text(const char* format, ...) {
    // Longer text is cut to 255 characters.
    std::array<char, 256> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    return line.data();
}

void report(const std::string& what, const std::string& measured, const std::string& goal, bool met) {
    if (!goal.empty() && !met) ++goalsMissed;
    std::printf("| %s | %s | %s | %s |\n", what.c_str(), measured.c_str(), goal.c_str(), met ? "met" : "MISSED");
    std::fflush(stdout);
}

bool everyGoalMet() { return goalsMissed == 0; }

}  // namespace bench
