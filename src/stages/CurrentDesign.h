#pragma once

#include <filesystem>

#include <QObject>

#include "Design.h"

// The design the running program works on: the electrical quantities window hands its results
// to it, and every stage window starts from it and gives its results back. It is read from its
// autosave the first time it is asked for, never while the program starts, and written there
// again after every change, so that it comes back at the next start.
class TCurrentDesign : public QObject {
    Q_OBJECT

public:
    explicit TCurrentDesign(std::filesystem::path autosave, QObject* parent = nullptr);

    // Reads the autosave the first time. One that cannot be read is set aside beside it under
    // a dated name and the user is told, once; the program then starts a new design.
    TDesign& Design();

    // After the design has changed: writes the autosave and tells the windows.
    void Keep();

    // The design file the user opened or saved last, empty until then; SetFile says the design
    // as it stands is in it, until the next change.
    const std::filesystem::path& File() const { return file_; }
    bool Saved() const { return saved_; }
    void SetFile(std::filesystem::path file);

signals:
    void Changed();

private:
    void Load();

    std::filesystem::path autosave_;
    std::filesystem::path file_;
    TDesign design_;
    bool loaded_ = false;
    bool saved_ = false;
    bool toldUnsaved_ = false;
};

// The running program's design, kept in the user's data folder.
TCurrentDesign& CurrentDesign();
