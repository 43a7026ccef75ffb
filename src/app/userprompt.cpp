/*
 * Routes each question to the installed prompt, or to a widget prompt when none is installed.
 */
#include "userprompt.h"

#include "widgetprompt.h"

namespace {
UserPrompt *s_installed = nullptr;
}

UserPrompt::~UserPrompt() = default;

UserPrompt &UserPrompt::instance()
{
    if (s_installed)
        return *s_installed;
    // Created on first use, so a program that installs its own prompt beforehand need not create
    // it.
    static WidgetPrompt widgets;
    return widgets;
}

// Takes no ownership. The caller can put the returned prompt back later; null brings back the
// fallback.
UserPrompt *UserPrompt::setInstance(UserPrompt *prompt)
{
    UserPrompt *previous = s_installed;
    s_installed = prompt;
    return previous;
}

UserPrompt::Button UserPrompt::ask(Icon icon, const QString &title, const QString &text, Buttons buttons,
                                   Button defaultButton, const QString &informativeText)
{
    Message m;
    m.icon = icon;
    m.title = title;
    m.text = text;
    m.informativeText = informativeText;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return instance().message(m);
}
