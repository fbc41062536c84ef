#pragma once

#include <set>
#include <string>

/// The instructions that are spoken only once in a visit.
class OnceVoices {
public:
    /// Plays the line, unless it has been played before.
    void say(const std::string& file);
    bool said(const std::string& file) const { return played.contains(file); }
    /// Lets it be said once more.
    void forget(const std::string& file) { played.erase(file); }

private:
    std::set<std::string> played;
};

/// Cuts every other sound short, and says a line. Null says nothing.
void interruptWith(const char* voice);
/// Half of the time, interrupts with a word of praise for a new garment or touch of make-up.
void maybePraiseTheLook();
