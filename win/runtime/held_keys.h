#pragma once
// A question answers only keys pressed while it is open. A key held down
// since before it opened (the Enter that answered the box before, still held,
// whose key repeats would run on into this one) is ignored until it comes up:
// its repeats and its release reach no window of the thread.

#include "win/runtime/scoped_win.h"

namespace kaeru::win {

// For the lifetime of a modal question: notes the keys down now and hides
// them from the thread's windows until each comes up. May nest.
class HeldKeysIgnored {
  public:
    HeldKeysIgnored();
    ~HeldKeysIgnored();
    HeldKeysIgnored(const HeldKeysIgnored&) = delete;
    HeldKeysIgnored& operator=(const HeldKeysIgnored&) = delete;

  private:
    ScopedHook hook_; // the outermost one's
};

} // namespace kaeru::win
