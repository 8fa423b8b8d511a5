// Test support for the desktop tool starters: a scratch EXEC and TEMP with fake tool programs (small
// shell scripts that record their arguments and write an answer), and an event source whose tool
// window stays open until the fake tool has finished.
#pragma once

#include "gui/event_source.h"
#include "support/files.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// After the starter's first look (its test whether the tool is open already), the tool's window is
// "open" until the file done exists (the fake tool writes it last); with done empty no window ever
// opens. Sleeps advance a virtual clock with a short real pause.
class Tool_Window_Source : public Event_Source {
public:
    std::string done;
    int closed_looks = 1;                 // first looks answered "closed"
    int always_open = 0;                  // every look answered "open" (a tool open already)
    std::vector<std::string> looked_for;  // titles asked for, as many bytes as asked
    int slept_ms = 0;

    bool wait(Input_Event& event, int) override
    {
        event = Input_Event{};
        return true;
    }
    std::int64_t now_ms() override { return slept_ms; }
    void sleep_ms(int ms) override
    {
        slept_ms += ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int find_window(const std::string& title, int n) override
    {
        looked_for.push_back(title.substr(0, static_cast<size_t>(n)));
        if (always_open)
            return 1;
        if (done.empty() || static_cast<int>(looked_for.size()) <= closed_looks)
            return 0;
        // A fake tool that never finishes must not hang the test: closed after about 20 s.
        return !std::filesystem::exists(done) && looked_for.size() < 10000 ? 1 : 0;
    }
    const char* name() const override { return "tool test"; }
};

// Scratch EXEC and TEMP directories for one test, set in the environment while it lives.
struct Tool_Dirs {
    std::string exec, temp;
    Tool_Window_Source* source = nullptr;

    explicit Tool_Dirs(const std::string& name)
    {
        exec = Scratch_Path(name + "_exec");
        temp = Scratch_Path(name + "_temp");
        std::filesystem::remove_all(exec);
        std::filesystem::remove_all(temp);
        std::filesystem::create_directories(exec);
        std::filesystem::create_directories(temp);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        auto s = std::make_unique<Tool_Window_Source>();
        source = s.get();
        Set_Event_Source(std::move(s));
    }
    ~Tool_Dirs()
    {
        Set_Event_Source(nullptr);
        unsetenv("EXEC");
        unsetenv("TEMP");
        unsetenv("FAKE_ANSWER");
    }
    // A fake tool program: records its arguments (one a line) in TEMP/<file>.args, copies the
    // file named by FAKE_ANSWER (when set) to TEMP/answer, then writes TEMP/done.
    void Fake_Tool(const std::string& file, const std::string& answer)
    {
        const std::string path = exec + "/" + file;
        Write_File(path, "#!/bin/sh\n"
                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/" + file + ".args\"\n"
                         "if [ -n \"$FAKE_ANSWER\" ]; then cp \"$FAKE_ANSWER\" \"$TEMP/" + answer + ".part\" && "
                         "mv \"$TEMP/" + answer + ".part\" \"$TEMP/" + answer + "\"; fi\n"
                         "touch \"$TEMP/done\"\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        source->done = temp + "/done";
        source->looked_for.clear();
    }
    std::string Args(const std::string& file) const { return Read_File(temp + "/" + file + ".args"); }
};
