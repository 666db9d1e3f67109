#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "Shell.h"

class QWidget;

// While one lives, the desktop shell is asked nothing: each request is recorded instead.
class ShellRequests {
public:
    struct Request {
        QWidget* owner;
        QString file;
    };

    ShellRequests()
        : previous_(SetShellHandler([this](QWidget* owner, const QString& file) {
              asked_.push_back({owner, file});
          }))
    {
    }
    ~ShellRequests() { SetShellHandler(std::move(previous_)); }
    ShellRequests(const ShellRequests&) = delete;
    ShellRequests& operator=(const ShellRequests&) = delete;

    const std::vector<Request>& Asked() const { return asked_; }

private:
    std::vector<Request> asked_;
    TShellHandler previous_;
};
