#pragma once
// Whether the main loop rests between two passes, and how the rest looks at
// what sends the program no input. A rest has no time bound: everything the
// loop reacts to arrives as input or as a message (a click, a key, a drop, a
// hand-over, a maximise, a foreground change, the pointer's move onto any of
// the program's windows), and input for the thread ends a rest at once; the
// pass after such a rest ends with the pause that dispatches it, as an
// event-driven window would handle it when it comes. Timers do not end a rest:
// what they drive (a caret's blink, the leave tracking of a control under the
// pointer) waits for the next input. Two things send the program no input of
// its own: the left button held (a press begun on the program's window may be
// released over another program's), and the pointer on the close button,
// which may leave it straight onto another program's window (Wine drops the X
// server's leave event and wakes nothing for it). While either lasts the rest
// hears every move and press of the mouse, wherever it is, through a
// low-level mouse hook, and still waits with no time bound; only where the
// hook cannot be set does it look at the pointer on a bound.

namespace kaeru {

// Without the mouse hook, while the left button is held the rest looks at the
// pointer and the button this often.
constexpr int heldButtonLookMs = 10;
// Without the mouse hook, while the pointer rests on the close button the rest
// looks this often whether it has left: the hover look must go within 100 ms
// when it does.
constexpr int closeLeaveLookMs = 50;

struct AfterPass {
    bool paused;               // the pass ended with the pacing pause
    bool inputWaiting;         // input was seen in the queue since the last pause
    bool pointerOnCloseButton; // the pointer is inside the close button's area
    bool pointerWasOnIt;       // it was there at the end of the previous pass
};

// Whether the loop may rest after a pass. Not while input is waiting: the
// next pass ends with the pause that dispatches it. Not after the pause: what
// it dispatched (a latched button, a press on the strip) is acted on by the
// next pass, which must not wait for it. Not on the pass after the pointer
// left the close button: the pass may have drawn the hover look from a
// pointer position read just before it left (for another program's window,
// which sends this one no input), and the next pass puts it right.
bool restsAfter(const AfterPass& pass);

// Whether a rest must hear of the mouse beyond the program's own windows:
// while the button is held or the pointer rests on the close button.
bool restHearsAllOfTheMouse(bool buttonHeld, bool onCloseButton);

// How long one look of a rest waits for input before it looks at the button
// and the pointer again: none at all while it hears all of the mouse or needs
// not (a negative figure: the rest waits for input alone); without the hook,
// short looks while the button is held, the close button's looks while the
// pointer rests on it.
int restLookMs(bool buttonHeld, bool onCloseButton, bool hearsAllOfTheMouse);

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
