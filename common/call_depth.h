// Turns a stack overflow from a crash into a message and an exit status.
#pragma once

namespace vell {

// From this call on, running out of stack reports "Call depth exceeded" and ends the process with
// exit_status::CallDepthExceeded. Nothing is unwound or flushed.
void guard_call_depth();

}  // namespace vell
