#pragma once
// The process exit codes of every `ironwake` command.
namespace iw::app {

inline constexpr int kExitDone = 0;
inline constexpr int kExitBadInput = 1;       // a bad argument, setting, scene, script or file
inline constexpr int kExitProfile = 2;        // the profile cannot be opened, is held, or a write failed
inline constexpr int kExitCheckFailed = 3;    // a script's check found something else
inline constexpr int kExitGaveUp = 4;         // the bot could not finish the session it was playing
inline constexpr int kExitInterrupted = 130;  // stopped by Ctrl-C, after reporting what was done (128 + SIGINT)

}  // namespace iw::app
