#pragma once
// How long the main loop may rest between two passes. Input for the thread
// ends a rest at once, and a rest never starts while input is waiting, so
// the passes then follow each other up to the pause that dispatches it. The
// interval bounds how late a change shows that sends the program no input,
// such as a foreground change between two other programs.

namespace kaeru {

// The longest rest between two passes.
constexpr int idleIntervalMs = 80;

struct AfterPass {
    bool paused;               // the pass ended with the pacing pause
    bool inputWaiting;         // input was seen in the queue since the last pause
    bool pointerOnCloseButton; // the pointer is inside the close button's area
    bool pointerWasOnIt;       // it was there at the end of the previous pass
};

// Milliseconds the loop may wait for input after a pass. None while input is
// waiting: nothing takes it from the queue before the pause, so the passes up
// to the pause follow each other without even looking again. None after the
// pause: what it dispatched (a latched button, a press on the strip) is acted
// on by the next pass, which must not wait for it. None while the pointer is
// on the close button: its press and release are read from the button state
// sampled by each pass, and neither a short click on the edge of its area
// (outside the button's own window) nor the pointer leaving it for another
// program's window need send the program any input. None either on the pass
// after the pointer left it: the pass may have drawn the hover look from a
// pointer position read just before it left, and the next pass puts it right.
int idleWaitMs(const AfterPass& pass);

// What one rest hands on to the rest after the next pass.
struct IdleRest {
    bool inputWaiting = false;   // input was seen in the queue since the last pause
    bool pointerWasOnIt = false; // the pointer was on the close button when last looked at
};

} // namespace kaeru
