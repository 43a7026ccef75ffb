#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

// The model of the menu bar: the recently used projects, the names offered for load matrix
// export, the stored UI language, the sample projects and every menu text. Owned by the
// document controller; never shown.
class QSettings;

class MenuBarHandler : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxRecentProjects = 10;

    struct SampleProject
    {
        QString text;      // translated menu text
        QString fileName;  // file in the sample folder of a language
    };

    explicit MenuBarHandler(size_t loadMatrixCount, QWidget *parent = nullptr);
    ~MenuBarHandler() override;

    // Recent projects, most recent first.
    QStringList recentProjects() const { return m_recentProjects; }
    void addRecentProject(const QString &path);
    bool containsRecentProject(const QString &path) const;
    void removeRecentProject(const QString &path);
    // Two written forms of a path name the same project: same cleaned absolute path,
    // letter case ignored only where the file system ignores it.
    static bool isSameProject(const QString &a, const QString &b);

    // Export names, one per slot; an empty name is not offered.
    const std::vector<QString> &exportNames() const { return m_exportNames; }
    void resetExportNames();
    void setExportName(const QString &name, size_t loadMatrixIndex);

    // The samples in menu order, and the resource of one for the UI language ("en" when
    // the language has none).
    static QList<SampleProject> sampleProjects();
    QString sampleResourcePath(const QString &fileName) const;
    // Two-letter code of the UI language: the "language" setting, or the system locale.
    static QString uiLanguageCode();

    // Menu texts in the current translation.
    static QString fileMenuText();
    static QString newProjectText();
    static QString openProjectText();
    static QString saveProjectText();
    static QString saveProjectAsText();
    static QString recentProjectsMenuText();
    static QString sampleProjectsMenuText();
    static QString exportMenuText();
    static QString exportItemText(const QString &name);
    static QString exportReportText();
    static QString quitText();
    static QString settingsMenuText();
    static QString languageMenuText();
    static QString helpMenuText();
    static QString helpStartPageText();
    static QString infoText();
    static QString checkUpdatesText();

signals:
    void updateUI();
    void updateRecentProjectsMenu();
    void updateLoadMatrixExportMenu();
    void exportLoadMatrixRequested(size_t loadMatrixIndex);

public slots:
    void languageChanged(QString languageCode);

private:
    bool removeSameProjects(const QString &path);
    // Hands the list to the settings store, which writes it once control returns to the
    // event loop (or when the program ends), not inside the save that added an entry.
    void storeRecentProjects();

    std::unique_ptr<QSettings> m_settings;
    QStringList m_recentProjects;
    std::vector<QString> m_exportNames;
};
