#pragma once
#include <cstdint>
#include <memory>

// The block coding of the backup archive: each block of at most BlockSize bytes of a file is one
// independent zlib stream, or is stored as it is when its compressed form does not fit in
// BlockSize bytes. One coder keeps one deflate and one inflate state and resets them per block,
// so a block costs no allocation; the bytes are the same as from a fresh deflateInit per block.
class BackupBlockCoder {
public:
    static constexpr int BlockSize = 16384;

    enum class Result { Ok, Raw, Error };

    BackupBlockCoder();
    ~BackupBlockCoder();
    BackupBlockCoder(const BackupBlockCoder&) = delete;
    BackupBlockCoder& operator=(const BackupBlockCoder&) = delete;

    // Deflates c (1..BlockSize) bytes at zlib level (-1 default, 0..9) in one call with Z_FINISH
    // into out (BlockSize bytes). Ok: the whole stream is in out[0..outLen). Raw: it did not fit,
    // store the input as it is. Error: zlib failed.
    Result deflateBlock(const char* in, int c, int level, char* out, int& outLen);

    // Inflates one block of n (1..BlockSize) bytes in one call into out (BlockSize bytes). Ok only
    // when the block is exactly one complete zlib stream whose data fit in out; outLen is then
    // its length. Anything else (bad data, more than BlockSize bytes, bytes after the stream's
    // end) is Error.
    Result inflateBlock(const char* in, int n, char* out, int& outLen);

private:
    struct Streams;
    std::unique_ptr<Streams> m_z;
};
