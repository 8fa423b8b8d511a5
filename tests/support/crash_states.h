// The states a folder can be left in when what a test runs is cut off at any step, found from the
// file system calls the program made (file_call_trace.h). Killed after a call, the folder holds what
// every call so far did. After a power cut it holds what reached the disk: a file's bytes as its
// last flush left them, the names made, renamed and removed up to the folder's last flush, and of
// those after that flush any few, each on its own (a file system may write renames and removals
// back in any order). Each state can be put into the folder, so that a test opens it as the next
// run would.
#pragma once

#include "support/file_call_trace.h"

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// One state: each name of the folder with the file it stands for (its inode as the run had it) and,
// for a file kept by its bytes, those bytes; cut says where the run was cut off and how.
struct Crash_State {
    std::string cut;
    std::map<std::string, ino_t> names;
    std::map<std::string, std::string> bytes;
};

// Watches the calls on the files of one folder from its making to Stop. Each file that stands
// under a name is kept in the vault (a folder of the same file system) by a second link, so that a
// state puts back the very file, with its inode, time and bytes, as a file's stamp tells it.
// Files whose name record says so (a lock file and its temporary: its bytes change in place) are put
// back by their bytes as the cut left them; a temporary of the program's (its marker
// "~typverb-temp~"), whose bytes nobody reads, is put back empty.
class Crash_Trace {
public:
    Crash_Trace(const std::string& folder, const std::string& vault, std::function<bool(const std::string&)> record)
        : folder_(File_Call_Trace::Full_Name(folder)), vault_(vault), record_(std::move(record)),
          trace_(std::make_unique<File_Call_Trace>())
    {
        std::filesystem::remove_all(vault_);
        std::filesystem::create_directories(vault_);
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            // A record is put back by its bytes: a second link would make a lock file no longer its
            // holder's own (one of one link).
            const ino_t inode = record_(name) ? Inode_Of(entry.path().string()) : Keep(entry.path().string());
            start_[name] = inode;
            start_bytes_[inode] = Read_Whole(entry.path().string());
        }
        trace_->after_call = [this](const File_Call& call, int fd) { See(call, fd); };
    }
    Crash_Trace(const Crash_Trace&) = delete;
    Crash_Trace& operator=(const Crash_Trace&) = delete;

    File_Call_Trace& Trace() { return *trace_; }
    // The calls are no longer watched: the states are those of the calls so far.
    void Stop()
    {
        calls_ = trace_->calls.size();
        trace_.reset();
    }

    // Every state a cut after any call can leave, killed or by a power cut, each once.
    std::vector<Crash_State> States() const
    {
        std::vector<Crash_State> states;
        std::set<std::string> seen;
        const auto add = [&](Crash_State state) {
            std::string key;
            for (const auto& [name, inode] : state.names) {
                key += name + "=" + std::to_string(inode) + "\n";
                if (auto b = state.bytes.find(name); b != state.bytes.end()) key += b->second + "\n";
            }
            if (seen.insert(key).second) states.push_back(std::move(state));
        };
        for (size_t k = 0; k <= calls_; ++k) {
            std::vector<const Event*> names, flushed;
            size_t last_flush = 0;
            for (const Event& e : events_) {
                if (e.call >= k) break;
                if (e.kind == Event::Folder_Flush) last_flush = names.size();
                if (e.kind == Event::Name) names.push_back(&e);
            }
            const std::string at = k == 0 ? "before the first call" : "after call " + std::to_string(k) + " (" + calls_text_[k - 1] + ")";
            add(Make_State("killed " + at, names, std::vector<bool>(names.size(), true), k, false));
            // Of the names after the folder's last flush, each subset reached the disk.
            const size_t pending = names.size() - last_flush;
            for (size_t mask = 0; mask < (size_t{1} << pending); ++mask) {
                std::vector<bool> kept(names.size(), true);
                std::string lost;
                for (size_t i = 0; i < pending; ++i)
                    if (!(mask & (size_t{1} << i))) {
                        kept[last_flush + i] = false;
                        lost += " " + names[last_flush + i]->text;
                    }
                add(Make_State("power cut " + at + (lost.empty() ? "" : ", lost:" + lost), names, kept, k, true));
            }
        }
        return states;
    }

    // The folder made to hold the state: its files (not its subfolders) replaced by the state's.
    void Put(const Crash_State& state) const
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (!entry.is_directory()) std::filesystem::remove(entry.path());
        for (const auto& [name, inode] : state.names) {
            const std::string path = folder_ + "/" + name;
            if (auto b = state.bytes.find(name); b != state.bytes.end()) {
                std::ofstream(path, std::ios::binary) << b->second;
                continue;
            }
            const std::string kept = vault_ + "/" + std::to_string(inode);
            if (::link(kept.c_str(), path.c_str()) != 0) std::ofstream(path, std::ios::binary) << "";
        }
    }

private:
    struct Event {
        enum Kind { Name, Folder_Flush, Bytes } kind;
        size_t call;                 // the call's index in the trace
        std::string op, from, to;    // of a name: "rename", "link", "unlink", names in the folder
        ino_t inode = 0;
        std::string bytes;           // of a file's bytes
        bool on_disk = false;        // the bytes as a flush left them
        std::string text;            // as a state's cut names it
    };

    std::string folder_, vault_;
    std::function<bool(const std::string&)> record_;
    std::unique_ptr<File_Call_Trace> trace_;
    std::map<std::string, ino_t> start_;
    std::map<ino_t, std::string> start_bytes_;
    std::vector<Event> events_;
    std::vector<std::string> calls_text_;
    size_t calls_ = 0;

    static std::string Read_Whole(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::string Read_Fd(int fd)
    {
        std::string bytes;
        char block[65536];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd, block, sizeof block, at);
            if (n <= 0) break;
            bytes.append(block, static_cast<size_t>(n));
            at += n;
        }
        return bytes;
    }
    std::string Base_In_Folder(const std::string& path) const
    {
        const std::filesystem::path p(path);
        return p.parent_path().string() == folder_ ? p.filename().string() : "";
    }
    static bool Is_Temporary(const std::string& name) { return name.find("~typverb-temp~") != std::string::npos; }
    // The file under path kept in the vault by its inode (once); its inode.
    ino_t Keep(const std::string& path) const
    {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0) return 0;
        const std::string kept = vault_ + "/" + std::to_string(status.st_ino);
        ::link(path.c_str(), kept.c_str());
        return status.st_ino;
    }

    void See(const File_Call& call, int fd)
    {
        calls_text_.push_back(call.op + " " + std::filesystem::path(call.path).filename().string() +
                              (call.to.empty() ? "" : " -> " + std::filesystem::path(call.to).filename().string()) +
                              (call.done ? "" : " failed"));
        const size_t at = calls_text_.size() - 1;
        if (!call.done) return;
        if (call.op == "fsync" && call.path == folder_) {
            events_.push_back({Event::Folder_Flush, at, "", "", "", 0, "", false, ""});
            return;
        }
        if ((call.op == "fsync" || call.op == "write") && fd >= 0) {
            // The bytes a record holds after each write, and as its flush leaves them (by its inode:
            // a record made beside and linked to its name shows the temporary's name).
            const std::string name = Base_In_Folder(call.path);
            if (!name.empty() && record_(name))
                events_.push_back({Event::Bytes, at, "", "", "", call.inode, Read_Fd(fd), call.op == "fsync", ""});
            return;
        }
        if (call.op != "rename" && call.op != "link" && call.op != "unlink") return;
        const std::string from = Base_In_Folder(call.path), to = Base_In_Folder(call.to);
        if (from.empty() || (call.op != "unlink" && to.empty())) return;
        if (call.op != "unlink" && !record_(to)) Keep(call.to);
        // A temporary renamed or linked into place was made before: its name stood from the start.
        if (call.op != "unlink" && !start_.count(from) && Is_Temporary(from)) start_[from] = call.inode;
        events_.push_back({Event::Name, at, call.op, from, to, call.inode, "", false,
                           call.op + " " + from + (to.empty() ? "" : " -> " + to)});
    }

    Crash_State Make_State(const std::string& cut, const std::vector<const Event*>& names,
                           const std::vector<bool>& kept, size_t k, bool power_cut) const
    {
        Crash_State state;
        state.cut = cut;
        state.names = start_;
        for (size_t i = 0; i < names.size(); ++i) {
            if (!kept[i]) continue;
            const Event& e = *names[i];
            if (e.op == "unlink") {
                state.names.erase(e.from);
                continue;
            }
            state.names[e.to] = e.inode;
            if (e.op == "rename") state.names.erase(e.from);
        }
        for (const auto& [name, inode] : state.names) {
            // A temporary's bytes are none of a state's concern: its name stands for a file the
            // program made, as long as it was not renamed.
            if (!record_(name)) {
                if (Is_Temporary(name)) state.bytes[name] = "";
                continue;
            }
            auto start = start_bytes_.find(inode);
            std::string bytes = start == start_bytes_.end() ? "" : start->second;
            for (const Event& e : events_) {
                if (e.call >= k) break;
                if (e.kind == Event::Bytes && e.inode == inode && (e.on_disk || !power_cut)) bytes = e.bytes;
            }
            state.bytes[name] = bytes;
        }
        return state;
    }
};
