#pragma once

#include <filesystem>
#include <memory>

#include <QObject>

#include "Design.h"

class TAutosaveFile;

// The design the running program works on: the electrical quantities window hands its results
// to it, and every stage window starts from it and gives its results back. It is read from its
// autosave the first time it is asked for, never while the program starts, and written there
// again after every change, so that it comes back at the next start. The autosave belongs to one
// running program: a second one is offered a copy of the design in a file of its own.
class TCurrentDesign : public QObject {
    Q_OBJECT

public:
    explicit TCurrentDesign(std::filesystem::path autosave, QObject* parent = nullptr);
    ~TCurrentDesign() override;  // the autosave written through first

    // Reads the autosave the first time. One that cannot be read is set aside beside it under
    // a dated name and the user is told, once; the program then starts a new design.
    TDesign& Design();

    // After the design has changed: tells the windows, and hands the design to the autosave's
    // own thread, which writes it without holding up the window.
    void Keep();

    // Returns once the autosave holds the design as it was kept last.
    void WaitForAutosave();

    // Where the design is kept automatically; empty where it is kept nowhere.
    const std::filesystem::path& Autosave() const { return autosave_; }

    // The design file the user opened or saved last, empty until then; SetFile says the design
    // as it stands is in it, until the next change.
    const std::filesystem::path& File() const { return file_; }
    bool Saved() const { return saved_; }
    void SetFile(std::filesystem::path file);

signals:
    void Changed();

private:
    void Load();
    void TakeCopy();
    void PutAutosave();
    void TellUnsaved(const QString& message);

    std::filesystem::path autosave_;
    std::shared_ptr<TAutosaveFile> autosaveFile_;
    std::filesystem::path file_;
    TDesign design_;
    bool loaded_ = false;
    bool saved_ = false;
    bool toldUnsaved_ = false;
};

// The running program's design, kept in the user's data folder.
TCurrentDesign& CurrentDesign();
