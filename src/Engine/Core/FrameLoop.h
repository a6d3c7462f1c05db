#pragma once

namespace Zorvala {

/// Steps the current world in real time, sleeping between frames, until it is asked to quit or the process is told to
/// end (Ctrl+C, SIGTERM).
void RunFramesUntilQuit();

}  // namespace Zorvala
