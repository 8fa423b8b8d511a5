// Test support: scopes in which writing files fails even for root, whom folder permissions do not
// stop: no file can be opened, or no file grows beyond a few bytes (a full disk).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

// The limit of open files is lowered to the count already open while the object lives.
struct No_More_Files {
    rlimit former{};
    No_More_Files()
    {
        ::getrlimit(RLIMIT_NOFILE, &former);
        const int next = ::open("/dev/null", O_RDONLY);
        ::close(next);
        rlimit limit = former;
        limit.rlim_cur = static_cast<rlim_t>(next);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~No_More_Files() { ::setrlimit(RLIMIT_NOFILE, &former); }
    No_More_Files(const No_More_Files&) = delete;
    No_More_Files& operator=(const No_More_Files&) = delete;
};

// Files written while the object lives cannot grow beyond bytes: a write past it fails (EFBIG)
// as on a full disk, instead of ending the program with SIGXFSZ.
struct File_Size_Limit {
    rlimit former{};
    struct sigaction former_action{};
    explicit File_Size_Limit(rlim_t bytes)
    {
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &former_action);
        ::getrlimit(RLIMIT_FSIZE, &former);
        rlimit limit = former;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~File_Size_Limit()
    {
        ::setrlimit(RLIMIT_FSIZE, &former);
        ::sigaction(SIGXFSZ, &former_action, nullptr);
    }
    File_Size_Limit(const File_Size_Limit&) = delete;
    File_Size_Limit& operator=(const File_Size_Limit&) = delete;
};
