/*
 * Compresses and expands single archive blocks with two long-lived zlib states, one for each
 * direction. Each state is set up on first use and reset for later blocks, so no block depends on
 * the one before it. As the calls change that shared state, one coder cannot serve two threads at
 * once.
 */
#include "BackupBlockCoder.h"

#include <cstring>
#include <zlib.h>

struct BackupBlockCoder::Streams {
    z_stream def{};
    z_stream inf{};
    bool defReady = false;
    int defLevel = 0;
    bool infReady = false;

    // Only a state whose init succeeded may be ended, which is what the two flags record.
    ~Streams() {
        if (defReady)
            deflateEnd(&def);
        if (infReady)
            inflateEnd(&inf);
    }
};

BackupBlockCoder::BackupBlockCoder() : m_z(std::make_unique<Streams>()) {}
BackupBlockCoder::~BackupBlockCoder() = default;

BackupBlockCoder::Result BackupBlockCoder::deflateBlock(const char* in, int c, int level, char* out,
                                                        int& outLen) {
    outLen = 0;
    if (c <= 0 || c > BlockSize)
        return Result::Error;
    Streams& s = *m_z;
    // The level is fixed at init and a reset keeps it, so another level needs a new state.
    // Clearing the flag first keeps the destructor from ending the state twice if the init then
    // fails.
    if (s.defReady && s.defLevel != level) {
        deflateEnd(&s.def);
        s.defReady = false;
    }
    if (!s.defReady) {
        std::memset(&s.def, 0, sizeof s.def);
        if (deflateInit(&s.def, level) != Z_OK)
            return Result::Error;
        s.defReady = true;
        s.defLevel = level;
    } else if (deflateReset(&s.def) != Z_OK) {
        return Result::Error;
    }
    // zlib declares its input pointer non-const by default, but deflate only reads from it.
    s.def.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    s.def.avail_in = uInt(c);
    s.def.next_out = reinterpret_cast<Bytef*>(out);
    s.def.avail_out = BlockSize;
    const int rc = deflate(&s.def, Z_FINISH);
    if (rc == Z_STREAM_END) {
        outLen = int(s.def.total_out);
        return Result::Ok;
    }
    // The output buffer filled before the stream was complete.
    if (rc == Z_OK || rc == Z_BUF_ERROR)
        return Result::Raw;
    return Result::Error;
}

BackupBlockCoder::Result BackupBlockCoder::inflateBlock(const char* in, int n, char* out, int& outLen) {
    outLen = 0;
    if (n <= 0 || n > BlockSize)
        return Result::Error;
    Streams& s = *m_z;
    if (!s.infReady) {
        std::memset(&s.inf, 0, sizeof s.inf);
        if (inflateInit(&s.inf) != Z_OK)
            return Result::Error;
        s.infReady = true;
    } else if (inflateReset(&s.inf) != Z_OK) {
        return Result::Error;
    }
    s.inf.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    s.inf.avail_in = uInt(n);
    s.inf.next_out = reinterpret_cast<Bytef*>(out);
    s.inf.avail_out = BlockSize;
    const int rc = inflate(&s.inf, Z_NO_FLUSH);
    // A block is one whole stream: it must end within the buffer and use every byte it has.
    if (rc != Z_STREAM_END || s.inf.avail_in != 0)
        return Result::Error;
    // total_out restarts at zero with each init or reset, so it counts this block alone.
    outLen = int(s.inf.total_out);
    return Result::Ok;
}
