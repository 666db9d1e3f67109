#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Design.h"

// A running program's automatic copy of its design: held by this program alone, written on a
// thread of its own so that no window waits for the disk, always the latest design kept and
// each write whole. Within one program every user of the same file shares one.
class TAutosaveFile {
public:
    // Locks the file for this program; nullptr where another running program holds it. A file
    // that cannot be locked at all (no folder to put the lock in) is written unlocked, and its
    // writes report why they fail.
    static std::shared_ptr<TAutosaveFile> Open(const std::filesystem::path& file);

    ~TAutosaveFile();  // writes what is still waiting, then lets the file go

    // Replaces any design still waiting; onError gets the message of a write that failed, on
    // the writer's thread.
    void Put(TDesign design, std::function<void(const std::string&)> onError);

    // Returns once the file holds the design put last.
    void Flush();

    TAutosaveFile(const TAutosaveFile&) = delete;
    TAutosaveFile& operator=(const TAutosaveFile&) = delete;

private:
    TAutosaveFile(std::filesystem::path file, int lock);
    void Write();

    const std::filesystem::path file_;
    const int lock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<TDesign> waiting_;
    std::function<void(const std::string&)> onError_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};
