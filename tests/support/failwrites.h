// A disk that fails writes under one folder: write, writev and pwrite (and
// their 64-bit and vector forms) of any file whose path starts with the
// given text fail with EIO, as a failing disk's sectors do; everything else,
// and every other call (open, rename, truncate, read), goes through. Built
// into a test program it replaces the C library's calls for the whole
// program; built as libfailwrites_preload.so it does the same for any
// program through LD_PRELOAD, with the path prefix taken from the
// environment variable PAVOLEN_FAIL_WRITES_UNDER (each failed call is then
// written to standard error); with PAVOLEN_FAIL_WRITES_WHILE naming a file
// as well, writes fail only while that file exists, so a disk can start
// failing in the middle of a recording.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Fails writes under `prefix` from now on (a folder: end it with '/');
// null or empty ends the failures.
void failwrites_set(const char *prefix);
// Writes failed so far.
int failwrites_count(void);

#ifdef __cplusplus
}

// Fails writes under a prefix while it lives.
class FailWrites {
public:
    explicit FailWrites(const char *prefix) { failwrites_set(prefix); }
    ~FailWrites() { failwrites_set(nullptr); }
    FailWrites(const FailWrites &) = delete;
    FailWrites &operator=(const FailWrites &) = delete;
};
#endif
