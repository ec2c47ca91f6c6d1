// The one exception type of the library family.
#pragma once

#include <stdexcept>
#include <string>

namespace core {

// Raised when a failing value is demanded; the message is fixed per failure
// (for example "foldr1: empty structure").  The libraries never catch it.
class ProgramError : public std::runtime_error {
 public:
  explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] inline void error(const std::string& message) { throw ProgramError(message); }

// Message raised when a value is demanded while it is being computed.
inline constexpr const char* kLoopMessage = "<<loop>>";

}  // namespace core
