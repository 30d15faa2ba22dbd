#pragma once

namespace loris {

// The version the program writes into its project files and shows the user.
inline constexpr char kProgramVersion[] = "14.06";

}  // namespace loris
