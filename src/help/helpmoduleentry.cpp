// The entry of the module "help": the online help of the process.

#include "helpmodule.h"
#include "onlinehelp.h"

namespace {

class OnlineHelpModule : public HelpModule
{
public:
    bool filterHelpKey(QObject *watched, QEvent *event) override
    {
        return OnlineHelp::instance()->eventFilter(watched, event);
    }
    bool showStartPage() override { return OnlineHelp::instance()->showStartPage(); }
};

} // namespace

extern "C" Q_DECL_EXPORT void *kelvaneModuleHelp()
{
    static OnlineHelpModule help;
    return static_cast<HelpModule *>(&help);
}
