#pragma once
// The one search for a free number: the numbered names an entry goes on to,
// the detour of a change of letter case and the place an outdated journal is
// moved to are each the first number whose name is free.

namespace kaeru {

// What the search learns of one number.
enum class NumberIs {
    taken, // its name is taken: the search goes on to the next
    free,  // the search ends here
    past,  // no later number can do (its name is past a limit): the search ends
};

// The first number from `first` to `last` that `look` finds free or past;
// `found` says which, and stays `taken` when every number was.
template <typename Look>
long long searchNumbers(long long first, long long last, Look look, NumberIs& found) {
    found = NumberIs::taken;
    for (long long n = first; n <= last; ++n) {
        found = look(n);
        if (found != NumberIs::taken) return n;
    }
    return last;
}

} // namespace kaeru
