#include "model/OverflowGuard.h"

#include "model/Messages.h"
#include "platform/MsgBox.h"
#include "platform/RuntimeError.h"

bool WithOverflowGuard(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::ErrOverflow)
            throw;
        rt::MsgBox(msg::kOverflow, rt::MbExclamation);
        return false;
    }
}
