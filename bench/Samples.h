#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// Milliseconds on a steady clock.
double now();
double millisecondsOf(const std::function<void()>& work);
/// A line of /proc/self/status, such as "VmRSS", in megabytes.
double megabytes(const std::string& field);

struct Samples {
    std::vector<double> values;

    double percentile(double percent) const;
    double median() const { return percentile(50); }
};

[[gnu::format(printf, 1, 2)]] std::string text(const char* format, ...);
/// Prints a row of the table, and keeps count of the rows that missed their goals.
void report(const std::string& what, const std::string& measured, const std::string& goal, bool met);
/// Whether every row printed so far that has a goal met it: what the benchmark's exit says.
bool everyGoalMet();

}  // namespace bench
