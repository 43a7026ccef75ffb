/*
 * Reduces a stored setting or the system locale to one of three languages and derives the codes
 * and the locale from that. Nothing is cached: currentUiLanguage() reads the settings at each
 * call, so a changed language is seen the next time it is asked for.
 */
#include "uilanguage.h"

#include <QSettings>

UiLanguage uiLanguageFor(const QString &languageSetting)
{
    const QLocale locale = languageSetting.isEmpty() ? QLocale::system() : QLocale(languageSetting);
    switch (locale.language()) {
    case QLocale::German:
        return UiLanguage::German;
    case QLocale::French:
        return UiLanguage::French;
    // Also reached by a setting QLocale cannot parse, since that yields the C locale.
    default:
        return UiLanguage::English;
    }
}

QString languageSetting()
{
    return QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane")).value(QStringLiteral("language")).toString();
}

UiLanguage currentUiLanguage()
{
    return uiLanguageFor(languageSetting());
}

QString uiLanguageSettingCode(UiLanguage language)
{
    switch (language) {
    case UiLanguage::German:
        return QStringLiteral("de_DE");
    case UiLanguage::French:
        return QStringLiteral("fr_FR");
    case UiLanguage::English:
        break;
    }
    return QStringLiteral("en_EN");
}

QString uiLanguageIsoCode(UiLanguage language)
{
    // Relies on each setting code beginning with the two-letter code: "fr_FR" gives "fr".
    return uiLanguageSettingCode(language).left(2);
}

QLocale uiLanguageLocale(UiLanguage language)
{
    switch (language) {
    case UiLanguage::German:
        return QLocale(QLocale::German, QLocale::Germany);
    case UiLanguage::French:
        return QLocale(QLocale::French, QLocale::France);
    case UiLanguage::English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
