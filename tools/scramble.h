#pragma once
// The stored form of an embedded resource, as make_chunks writes it; the
// program reads it back with unscramble (core/app/unscramble.h).

#include <string>
#include <vector>

namespace kaeru {

// The stored form of `bytes`: hex digits (0-9, A-F) of each byte xor key, cut
// into chunks of `chunkLength` characters.
std::vector<std::string> scramble(const std::vector<unsigned char>& bytes, int chunkLength,
                                  unsigned char key);

} // namespace kaeru
