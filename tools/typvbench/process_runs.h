// Whole-process runs of a program for the bench: wall time, processor time, peak resident memory
// and exit status.
// The runs are started by a helper process forked while the bench is still small. A process
// started from the bench itself counts the bench's resident memory into its own peak: the kernel
// keeps a process's largest resident set over every image it ran, and the new process runs in
// the bench's memory until it starts the program.
#pragma once

#include <string>
#include <vector>

struct Process_Run {
    double seconds = 0.0;  // from the start to the end of the process
    double cpu_seconds = 0.0;  // processor time of the process, user and system (ru_utime, ru_stime)
    double peak_MB = 0.0;  // largest resident set (ru_maxrss)
    int status = -1;       // exit status; -1 when it could not be started or did not end by itself
};

class Process_Starter {
public:
    // Forks the helper; make it before the caller grows.
    Process_Starter();
    // Ends the helper.
    ~Process_Starter();
    Process_Starter(const Process_Starter&) = delete;
    Process_Starter& operator=(const Process_Starter&) = delete;

    bool ok() const { return helper_ > 0; }
    // Runs argv[0] with argv in the folder dir with exactly the environment env ("NAME=value"),
    // its standard error to /dev/null, and waits for its end.
    Process_Run Run(const std::vector<std::string>& argv, const std::string& dir,
                    const std::vector<std::string>& env);

private:
    int helper_ = -1;     // its process id
    int requests_ = -1;   // the pipe to the helper
    int answers_ = -1;    // the pipe from the helper
};

// The caller's environment as "NAME=value" strings.
std::vector<std::string> Current_Environment();
