// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files may grow only to a few bytes while it lives: a write beyond fails partway, as on a full
// disk, also for the super-user. The test programs ignore the signal of the limit as the program
// does (rt::PrepareProcess), so the write fails instead of ending the test program.
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};
