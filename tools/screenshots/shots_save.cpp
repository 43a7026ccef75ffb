// The warnings of a save that cannot be written: Save onto a full disk, and the choice it
// offers when the window is closed. KELVANE_SHOT_FULL_FOLDER names a folder on a full file
// system (a small tmpfs filled up); without it, writes fail as on a full disk by fault
// injection.
#include "shots.h"

#include "app/mainwindow.h"
#include "common/userprompt.h"
#include "platform/filefaults.h"
#include "project/kelvane.h"
#include "projectview/titledescription.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <functional>

namespace {

// The real dialogs, except that the save dialog is answered with a fixed file.
class FixedFilePrompt : public UserPrompt
{
public:
    explicit FixedFilePrompt(QString file) : m_file(std::move(file)), m_real(UserPrompt::setInstance(this)) {}
    ~FixedFilePrompt() override { UserPrompt::setInstance(m_real); }

    Button message(const Message &message) override { return m_real->message(message); }
    QString openFile(const FileRequest &request) override { return m_real->openFile(request); }
    QStringList openFiles(const FileRequest &request) override { return m_real->openFiles(request); }
    QString saveFile(const FileRequest &) override { return m_file; }
    bool editLoadMatrixTitle(TitleRequest &request) override { return m_real->editLoadMatrixTitle(request); }
    bool editLoadMatrixSettings(SettingsRequest &request) override { return m_real->editLoadMatrixSettings(request); }
    bool confirmGearRatio(GearRatioRequest &request) override { return m_real->confirmGearRatio(request); }
    bool editRangeSettings(RangeSettingsRequest &request) override { return m_real->editRangeSettings(request); }

private:
    QString m_file;
    UserPrompt *m_real;
};

// Answers the message boxes that come up while `run` runs, in order: each is grabbed when it
// has a name, then closed with its button.
struct BoxAnswers
{
    struct Answer
    {
        QString name;  // empty: not grabbed
        QMessageBox::StandardButton button;
    };
    QList<Answer> answers;
    bool ok = true;

    void run(const ShotContext &c, const std::function<void()> &run)
    {
        QTimer timer;
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool() || answers.isEmpty())
                return;
            box->setProperty("answered", true);
            const Answer answer = answers.takeFirst();
            if (!answer.name.isEmpty())
                ok = saveGrab(box, c, answer.name) && ok;
            if (QAbstractButton *button = box->button(answer.button))
                button->click();
        });
        timer.start();
        run();
        ok = ok && answers.isEmpty();
    }
};

} // namespace

bool shootSaveFailure(const ShotContext &c)
{
    QString folder = qEnvironmentVariable("KELVANE_SHOT_FULL_FOLDER");
    QTemporaryDir simulated;
    if (folder.isEmpty()) {
        folder = simulated.path();
        FileFaults::setHook([](FileFaults::Step step, const QString &) {
            return step == FileFaults::Step::ProjectWrite ? ENOSPC : 0;
        });
    }
    openSample(c, 1);
    // A change, so that closing asks to save.
    c.controller->titleDescription()->setDescription(QStringLiteral("Flotte 2024"));
    c.controller->updateModifiedState();
    FixedFilePrompt prompt(folder + QStringLiteral("/Flotte-%1.kvn").arg(c.lang));
    bool ok = true;

    BoxAnswers save;
    save.answers = {{QStringLiteral("save-failed-%1.png").arg(c.lang), QMessageBox::Ok}};
    save.run(c, [&] { ok = !c.controller->save() && ok; });

    BoxAnswers close;
    close.answers = {{QString(), QMessageBox::Yes},
                     {QStringLiteral("save-failed-closing-%1.png").arg(c.lang), QMessageBox::Cancel}};
    close.run(c, [&] { ok = !c.window->close() && ok; });

    FileFaults::clearHook();
    // A new project, so that the next language starts without the changes.
    BoxAnswers discard;
    discard.answers = {{QString(), QMessageBox::No}};
    discard.run(c, [&] { c.controller->newProject(); });
    return ok && save.ok && close.ok && discard.ok;
}
