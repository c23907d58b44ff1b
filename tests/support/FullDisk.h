#pragma once
#include "FileOps.h"
#include <cstdint>

// A full disk for one scope: after bytesLeft more bytes every write of the program's file writers
// fails as on a full disk (FileOps::failWritesAfter).
class FullDisk {
public:
    explicit FullDisk(std::int64_t bytesLeft) : m_before(FileOps::failWritesAfter(bytesLeft)) {}
    ~FullDisk() { FileOps::failWritesAfter(m_before); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::int64_t m_before;
};
