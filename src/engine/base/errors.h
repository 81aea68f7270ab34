// The one kind of exception that the frame loop does not survive.
#pragma once

#include <stdexcept>

namespace engine {

// The program cannot go on: a data file is missing or malformed, there is no font or no GL.
// The message is the one line the user sees, so it names the file and the cause.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
