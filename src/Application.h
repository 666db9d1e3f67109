#pragma once

#include <functional>

class QWidget;

// Keeps a window of the program until the program ends; destroy deletes it and clears its
// global reference.
void KeepForm(QWidget* form, std::function<void()> destroy);

// Makes a window of the program into its global reference and keeps it until the program
// ends. The first window made is the main window.
template <typename Form, typename... Arguments>
void CreateForm(Form*& reference, Arguments... arguments)
{
    reference = new Form(arguments...);
    KeepForm(reference, [&reference] {
        delete reference;
        reference = nullptr;
    });
}

// Runs the program: makes its windows, shows the main window and handles messages until the
// main window is closed, then destroys the windows. Gives the exit code: 0, or 1 when an error
// stopped the making of the windows, after the fatal error box has told the user.
int RunApplication(const std::function<void()>& createForms);
