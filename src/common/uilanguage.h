#pragma once

#include <QLocale>
#include <QString>

// The languages the user interface speaks. The "language" setting chooses one ("de_DE",
// "en_EN", "fr_FR"); an empty setting follows the system's language. A language Kelvane has
// no texts for (the "C" locale, Italian, ...) speaks English, in every window, the help and
// the sample projects alike, so that no window mixes the German source texts with Qt's
// English ones.
enum class UiLanguage { German, English, French };

// The language of a "language" setting (empty: the system locale's).
UiLanguage uiLanguageFor(const QString &languageSetting);
// The language of the stored setting.
UiLanguage currentUiLanguage();
// The stored "language" setting, empty when absent.
QString languageSetting();

// "de_DE", "en_EN", "fr_FR": the setting's value, and the data of the language menu items.
QString uiLanguageSettingCode(UiLanguage language);
// "de", "en", "fr": the two-letter code of the language.
QString uiLanguageIsoCode(UiLanguage language);
// The locale the catalogues of the language are loaded for.
QLocale uiLanguageLocale(UiLanguage language);
