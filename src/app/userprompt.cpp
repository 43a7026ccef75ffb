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
    static WidgetPrompt widgets;
    return widgets;
}

void UserPrompt::setInstance(UserPrompt *prompt)
{
    s_installed = prompt;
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
