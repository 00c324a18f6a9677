#pragma once

#include <memory>

class HostBackend;

// The whole lumaro program: reads the flags and the script, then runs the game (desktop/harness.h) and
// returns the exit status. With a host given, the game talks to it instead of the desktop host, and the
// start callbacks (language, prices) are that host's own to send; scripts still deliver their host lines.
int lumaro_main(int argc, const char* const* argv, std::shared_ptr<HostBackend> host = nullptr);
