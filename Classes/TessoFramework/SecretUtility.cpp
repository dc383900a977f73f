/*
 * Scrambles file contents in memory by XOR; both file calls share one path and nothing is written
 * back.
 */
#include "TessoFramework/SecretUtility.h"

#include "platform/files/FileUtils.h"

std::vector<uint8_t> SecretUtility::encryptFile(const std::string& path) {
    // FileUtils logs the line naming the file when it cannot be read.
    std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile(path);
    // An unreadable file leaves size 0, so the loop never touches the pointer.
    scramble(bytes.data(), bytes.size());
    return bytes;
}

std::vector<uint8_t> SecretUtility::decryptFile(const std::string& path) { return encryptFile(path); }

void SecretUtility::scramble(uint8_t* bytes, size_t size) {
    constexpr size_t kWords = sizeof kScrambleKey / sizeof kScrambleKey[0];
    // The key repeats by position: byte 7 uses word 2.
    for (size_t i = 0; i < size; ++i) bytes[i] ^= static_cast<uint8_t>(kScrambleKey[i % kWords] & 0xFFu);
}
