#include "AutosaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "DesignErrors.h"
#include "DesignFileIo.h"

namespace {

// A lock of the whole system, gone with the process however it ends: no stale lock to clear.
// -1 with errno EWOULDBLOCK where another program holds it.
int LockBeside(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path name = file;
    name += ".lock";
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace

std::shared_ptr<TAutosaveFile> TAutosaveFile::Open(const std::filesystem::path& file)
{
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<TAutosaveFile>> open;
    const std::lock_guard hold(mutex);
    if (std::shared_ptr<TAutosaveFile> shared = open[file].lock())
        return shared;
    const int lock = LockBeside(file);
    if (lock < 0 && errno == EWOULDBLOCK)
        return nullptr;
    std::shared_ptr<TAutosaveFile> made(new TAutosaveFile(file, lock));
    open[file] = made;
    return made;
}

TAutosaveFile::TAutosaveFile(std::filesystem::path file, int lock)
    : file_(std::move(file)), lock_(lock), writer_([this] { Write(); })
{
}

TAutosaveFile::~TAutosaveFile()
{
    {
        const std::lock_guard hold(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
    if (lock_ >= 0)
        ::close(lock_);
}

void TAutosaveFile::Put(TDesign design, std::function<void(const std::string&)> onError)
{
    {
        const std::lock_guard hold(mutex_);
        waiting_ = std::move(design);
        onError_ = std::move(onError);
    }
    wake_.notify_one();
}

void TAutosaveFile::Flush()
{
    std::unique_lock hold(mutex_);
    done_.wait(hold, [this] { return !waiting_ && !writing_; });
}

void TAutosaveFile::Write()
{
    std::unique_lock hold(mutex_);
    for (;;) {
        wake_.wait(hold, [this] { return waiting_ || stopping_; });
        if (!waiting_)
            return;  // stopping, with nothing left to write
        const TDesign design = std::move(*std::exchange(waiting_, std::nullopt));
        const auto onError = onError_;
        writing_ = true;
        hold.unlock();
        try {
            SaveDesign(file_, design);
        } catch (const EDesignFileError& error) {
            if (onError)
                onError(error.Message());
        }
        hold.lock();
        writing_ = false;
        done_.notify_all();
    }
}
