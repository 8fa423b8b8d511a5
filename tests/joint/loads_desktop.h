// The stand-in desktop of the component import tests: fake component selection and force-pick
// tools in EXEC, their answer files and the position's import log in TEMP.
#pragma once

#include "base/filenames.h"
#include "gui/event_source.h"
#include "support/files.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>


// Stand-in desktop: the fake component selection and force-pick tools (shell scripts in EXEC)
// copy their answer files into TEMP and then write <tool>.done; a tool's window counts as open
// from its second look until its done file exists. Scripted answers go to the question boxes.
class Desktop_Source : public Event_Source {
public:
    std::string temp;
    std::vector<std::string> answers;
    std::map<std::string, int> looks;

    bool wait(Input_Event& event, int) override
    {
        event = Input_Event{};
        return true;
    }
    std::int64_t now_ms() override { return slept; }
    void sleep_ms(int ms) override { slept += ms; }
    std::optional<std::string> take_answer() override
    {
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    int find_window(const std::string& title, int n) override
    {
        const std::string t = title.substr(0, static_cast<size_t>(n));
        const std::string tool = t.find("Schnittgr") != std::string::npos ? "Forcepick" : "Objpick";
        if (++looks[t] == 1) return 0;
        return !std::filesystem::exists(temp + "/" + tool + ".done") && looks[t] < 100000 ? 1 : 0;
    }
    const char* name() const override { return "desktop stand-in"; }

private:
    std::int64_t slept = 0;
};

struct Desktop {
    std::string exec, temp, position;
    Desktop_Source* source = nullptr;

    explicit Desktop(const std::string& name)
    {
        exec = Scratch_Path(name + "_exec");
        temp = Scratch_Path(name + "_temp");
        for (const std::string& dir : {exec, temp}) {
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        position = temp + "/POS1";
        Set_Component_Prefix(position.c_str());
        auto s = std::make_unique<Desktop_Source>();
        source = s.get();
        source->temp = temp;
        Set_Event_Source(std::move(s));
        Tool("Objpick", "Objpick.tmp", Test_Data_Path("objpick.tmp"));
    }
    ~Desktop()
    {
        Set_Event_Source(nullptr);
        unsetenv("EXEC");
        unsetenv("TEMP");
    }
    void Tool(const std::string& program, const std::string& answer, const std::string& fixture)
    {
        const std::string path = exec + "/" + program;
        Write_File(path, "#!/bin/sh\ncp '" + fixture + "' \"$TEMP/" + answer + ".part\" && mv \"$TEMP/" + answer +
                             ".part\" \"$TEMP/" + answer + "\"\ntouch \"$TEMP/" + program + ".done\"\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::string Log() const { return Read_File(position + ".EXP"); }
};

// The log's last block without the time of the import.
inline std::string Without_Time(std::string log)
{
    const std::string key = "Import erfolgreich: ";
    const size_t at = log.find(key);
    if (at != std::string::npos) log.replace(at + key.size(), 14, "TT.MM.JJ hh:mm");
    return log;
}

