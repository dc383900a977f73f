// The file scrambler for table files: a repeating XOR with a five-word key.
// This is obfuscation, not encryption; it keeps text out of a casual look at
// the assets and nothing more. Used by CSVParse when a table is flagged as
// scrambled (no shipped table is) and by tools that prepare such files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SecretUtility {
public:
    // The one place the scrambling key lives. Only the low byte of each word is
    // used; changing a value makes every file scrambled with the old key unreadable.
    static constexpr uint32_t kScrambleKey[5] = {0x000000A5u, 0x0000003Cu, 0x000000E1u, 0x00000057u, 0x0000009Bu};

    // The bytes of `path` (found through the search paths) scrambled; empty when
    // the file cannot be read.
    static std::vector<uint8_t> encryptFile(const std::string& path);
    // The same operation: the scramble is its own inverse.
    static std::vector<uint8_t> decryptFile(const std::string& path);

    // Scrambles (or unscrambles) bytes in place, byte i with key word i mod 5.
    static void scramble(uint8_t* bytes, size_t size);
};
