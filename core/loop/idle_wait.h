#pragma once
// How long the main loop may rest between two passes. Input for the thread
// ends a rest at once, and the pass after such a rest ends with the pause
// that dispatches it, as an event-driven window would handle it when it
// comes. Timers do not end a rest: what they drive (a caret's blink, the
// hover tracking of a control under the pointer, which Wine runs on a 10 ms
// timer for as long as the pointer stays on a button) may wait for the end of
// the interval, and is dispatched then. The interval bounds how late a
// change shows that sends the program no input, such as a foreground change
// between two other programs.

namespace kaeru {

// The longest rest between two passes.
constexpr int idleIntervalMs = 80;
// While the left button is held the rest looks at the pointer and the button
// this often: a press that began in another program's window sends this one
// no input, yet its release over the close button ends the program.
constexpr int heldButtonLookMs = 10;

struct AfterPass {
    bool paused;               // the pass ended with the pacing pause
    bool inputWaiting;         // input was seen in the queue since the last pause
    bool pointerOnCloseButton; // the pointer is inside the close button's area
    bool pointerWasOnIt;       // it was there at the end of the previous pass
};

// Milliseconds the loop may wait for input after a pass. None while input is
// waiting: the next pass ends with the pause that dispatches it. None after
// the pause: what it dispatched (a latched button, a press on the strip) is
// acted on by the next pass, which must not wait for it. None on the pass
// after the pointer left the close button: the pass may have drawn the hover
// look from a pointer position read just before it left (for another
// program's window, which sends this one no input), and the next pass puts it
// right.
int idleWaitMs(const AfterPass& pass);

// How a rest of `ms` is cut into looks at the pointer and the left button:
// the whole rest at once while the button is up, short looks while it is
// held.
int restLookMs(int ms, bool buttonHeld);

// What one rest hands on to the pass after it and to the next rest.
struct IdleRest {
    // Input was seen in the queue, or a timer was due, since the last pause:
    // the next pass ends with a pause that dispatches it.
    bool dispatchWaiting = false;
    // That dispatch is for timers alone, and the user's last input (a tick
    // count) as it stood when the rest found them due.
    bool timersOnly = false;
    unsigned long inputBefore = 0;
    bool pointerWasOnIt = false; // the pointer was on the close button when last looked at
};

} // namespace kaeru
