// An environment variable of the test process set, or taken away, for the life of an object: the
// programs a test starts inherit it, and the test's own time zone follows TZ.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

struct Env_Setting {
    std::string name;
    std::optional<std::string> before;
    // value nullptr: the variable is taken away.
    Env_Setting(const char *n, const char *value) : name(n)
    {
        if (const char *old = std::getenv(n)) before = old;
        if (value) ::setenv(n, value, 1);
        else ::unsetenv(n);
        ::tzset();
    }
    Env_Setting(const Env_Setting &) = delete;
    Env_Setting &operator=(const Env_Setting &) = delete;
    ~Env_Setting()
    {
        if (before) ::setenv(name.c_str(), before->c_str(), 1);
        else ::unsetenv(name.c_str());
        ::tzset();
    }
};
