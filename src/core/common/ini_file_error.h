#pragma once
#include <stdexcept>
#include <string>

namespace loris {

// A profile file that could not be read or written; the message is Russian and
// names the file, ready for the user.
class IniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace loris
