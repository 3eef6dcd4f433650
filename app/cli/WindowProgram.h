#pragma once
// The window lives in a program of its own (`ironwake-window`, built beside `ironwake` where SDL2 and
// its companions are found), so that a headless session loads none of the window's libraries. A
// command line that asks for the window is handed to that program whole.
namespace iw::app {

// When `argv` holds "--window", replaces this process with the window program found beside it, with
// the same arguments; returns only when there is none (or it cannot be started), and then the
// command goes on here, which reports the window as unavailable.
void runWindowProgramIfAsked(int argc, char** argv);

}  // namespace iw::app
