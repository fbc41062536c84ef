#pragma once

#include <optional>
#include <string>

namespace engine {

/// A static method of the application that hosts the game, named as Java names it.
struct HostCall {
    const char* classPath;
    const char* method;
    const char* signature;
    std::optional<std::string> argument = std::nullopt;
};

/// Whatever owns the window, and answers for advertising, the store and sharing.
class Host {
public:
    virtual ~Host() = default;
    /// Does nothing if the host has no such method.
    virtual void call(const HostCall& call) = 0;
};

/// The running engine's host.
Host& host();

}  // namespace engine
