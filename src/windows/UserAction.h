// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user action: everything that one press of a button, one click on a picture, one choice in
// a list, one editor session or one load does, from the start of its handler to its end. The
// lesson record numbers its positions by action, and undo goes back one action at a time.
//
// Actions nest: DrawGraph yields, so a click can start another action inside a running one.
// The outermost scope owns the action; the inner ones merge into it.

class ActionLog {
public:
    virtual void ActionBegins() = 0;
    virtual void ActionEnds() = 0;

protected:
    ~ActionLog() = default;
};

// Opens an action for the life of the object.
class UserAction {
public:
    explicit UserAction(ActionLog& log) : log_(log) { log_.ActionBegins(); }
    ~UserAction() { log_.ActionEnds(); }
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

private:
    ActionLog& log_;
};
