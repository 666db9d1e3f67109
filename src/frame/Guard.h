#pragma once

#include <functional>

#include <QObject>

// Runs an event handler. An error that ends it is shown with ShowError and goes no further:
// no exception may cross the toolkit's frames.
void RunGuarded(const std::function<void()>& handler);

// Connects a signal to an event handler of the receiver, run through RunGuarded.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { RunGuarded([=] { (receiver->*handler)(); }); });
}
