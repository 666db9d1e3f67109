#include "Guard.h"

#include "ErrorBox.h"

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& error) {
        ShowError(error);
    }
}
