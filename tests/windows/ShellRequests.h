#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "Shell.h"

class QWidget;

// While one lives, the desktop shell is asked nothing: each request is recorded instead, and
// answered as a desktop that opens it, or as one that cannot.
class ShellRequests {
public:
    struct Request {
        QWidget* owner;
        QString file;
    };

    explicit ShellRequests(bool opens = true)
        : previous_(SetShellHandler([this, opens](QWidget* owner, const QString& file) {
              asked_.push_back({owner, file});
              return opens;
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
